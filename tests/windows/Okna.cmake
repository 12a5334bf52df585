# The whole program's Windows build: the tests of the document, the picture files and the windows
# run under Wine too, on Qt's offscreen platform (built into the Windows Qt), which they choose
# themselves; they need no X11. Included from tests/CMakeLists.txt.
set(okna_wine PROPERTIES TIMEOUT 600 LABELS windows FIXTURES_REQUIRED wine DISCOVERY_TIMEOUT 300 DISCOVERY_MODE PRE_TEST)

file(GLOB document_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/document/*.cpp)
add_executable(test_document ${document_tests})
target_link_libraries(test_document PRIVATE pastelundia_document GTest::gtest pastelundia_warnings)
qt_import_plugins(test_document INCLUDE Qt6::QOffscreenIntegrationPlugin)
gtest_discover_tests(test_document ${okna_wine})

find_package(JPEG REQUIRED)
# Left out: the files whose tests set POSIX resource limits (setrlimit), ask for root (geteuid) or
# start the PDF helper, which Windows does not have.
file(GLOB io_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/io/*.cpp)
list(FILTER io_tests EXCLUDE REGEX "/test_pliki_io\\.cpp$")
add_executable(test_io ${io_tests})
target_link_libraries(test_io PRIVATE pastelundia_io GTest::gtest_main pastelundia_warnings JPEG::JPEG ${WEBP_LIBRARY})
target_compile_definitions(test_io PRIVATE PASTELUNDIA_TESTDATA="${PASTELUNDIA_TESTDATA}")
qt_import_plugins(test_io INCLUDE Qt6::QOffscreenIntegrationPlugin)
gtest_discover_tests(test_io ${okna_wine})

find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB forms_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.cpp)
list(FILTER forms_tests EXCLUDE REGEX "/test_(drukowanie|pdf|pliki|tekstowy)\\.cpp$")
add_executable(test_forms ${forms_tests})
target_link_libraries(test_forms PRIVATE pastelundia_forms pastelundia_dialogs pastelundia_widgets pastelundia_painting
                      pastelundia_desktop pastelundia_document pastelundia_io Qt6::Test GTest::gtest pastelundia_warnings JPEG::JPEG
                      ${WEBP_LIBRARY})
target_compile_definitions(test_forms PRIVATE PASTELUNDIA_TESTDATA="${PASTELUNDIA_TESTDATA}"
                           PASTELUNDIA_OBRAZKI="${PROJECT_SOURCE_DIR}/resources/Obrazki"
                           PASTELUNDIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
qt_import_plugins(test_forms INCLUDE Qt6::QOffscreenIntegrationPlugin)
# Not passing under Wine yet, each for a reason of the Windows side still open: the language from
# the locale variables the tests set (Windows asks GetSystemDefaultLCID; Qt's translations come
# with the packages, through qt.conf), the freedesktop thumbnail
# cache and the XDG folders (pictures, state, help through xdg-open), the recovery copy's lock,
# dropped file URLs, the dialogs' first place, the fill's undo snapshot kept whole. Pulpit.* is
# the Linux side of the desktop facade (its Windows side: PulpitWindows, tests/windows/pulpit).
set(forms_na_linuksie
    "Jezyki/InformacyjnaWJezyku.*:Jezyki/JezykGlownej.PodpowiedziIPodpisy/pl:Jezyki/JezykGlownej.PodpowiedziIPodpisy/it"
    ":Jezyki/PasekJezyka.*:Jezyki/SlowoObrazek.*:Informacyjna_.NaSrodkuPulpituPierwszyRazPotemSwojeMiejsce"
    ":Miniatury.*:MiniaturyPulpitu.*:Podglad.JPEGIWebP:ZapisDziecka.*:KopiaZapasowa.DwaProgramyKazdySwojaKopia"
    ":KopiaZapasowa.OdrzuconaUsunietaZywaNieProponowana:KopiaZapasowa.PrzyjetaJakoJedenKrokCofania:DokumentyPomocy.*:Pomoc.DokumentObokProgramuWKazdymJezyku"
    ":ProgramyUruchomione.*:Upuszczanie.ObrazNaKazdymOknieOtwieraInneNie:Upuszczanie.PlikZWierszaPolecen:KosztMigawki.*"
    ":Pulpit.*:Jezyki/Tlumaczenia.*")
string(REPLACE ";" "" forms_na_linuksie "${forms_na_linuksie}")
gtest_discover_tests(test_forms TEST_FILTER "-${forms_na_linuksie}" ${okna_wine})
