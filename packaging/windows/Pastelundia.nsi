; The Windows installer, for Debian's makensis (packaging/windows/Pakiet.cmake runs it):
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.01 -DPLIKI=FOLDER -DROZMIAR=KIB -DWYNIK=SETUP.EXE Pastelundia.nsi
; FOLDER holds Pastelundia/ (the program's folder as the zip has it) and the two file lists made
; from it. It installs into Program Files with a Start-menu entry, offers the program in "Open with"
; for the picture types it reads without taking any type's default, and writes an uninstaller that
; removes each file and registry entry it made. /S installs or uninstalls silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define NAZWA "Pastelundia"
!define PROGRAM "pastelundia.exe"
!define PROGID "Pastelundia.Obraz"
!define ODINSTALUJ "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pastelundia"
!define APLIKACJA "Software\Classes\Applications\${PROGRAM}"

Name "${NAZWA} ${VERSION}"
OutFile "${WYNIK}"
InstallDir "$PROGRAMFILES64\${NAZWA}"
InstallDirRegKey HKLM "${ODINSTALUJ}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
BrandingText "${NAZWA} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAZWA}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAZWA} ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Pastelundia team"

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the fallback; otherwise the system's language picks one, as the program does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Italian"

; The extensions offered in "Open with": the types the program reads (PDF is not read on Windows).
!macro DlaRozszerzen MAKRO
  !insertmacro ${MAKRO} ".bmp"
  !insertmacro ${MAKRO} ".png"
  !insertmacro ${MAKRO} ".jpg"
  !insertmacro ${MAKRO} ".jpeg"
  !insertmacro ${MAKRO} ".webp"
!macroend

!macro Zaproponuj ROZSZERZENIE
  ; Listed beside the type's other programs; the type's own default stays as it was.
  WriteRegStr HKLM "Software\Classes\${ROZSZERZENIE}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "${APLIKACJA}\SupportedTypes" "${ROZSZERZENIE}" ""
!macroend

!macro Wycofaj ROZSZERZENIE
  DeleteRegValue HKLM "Software\Classes\${ROZSZERZENIE}\OpenWithProgids" "${PROGID}"
  ; Only keys left empty go: one the system or another program keeps something in stays.
  DeleteRegKey /ifempty HKLM "Software\Classes\${ROZSZERZENIE}\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\${ROZSZERZENIE}"
!macroend

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Pastelundia"
  !include "${PLIKI}\pliki-instalacja.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Odinstaluj.exe"

  CreateShortCut "$SMPROGRAMS\${NAZWA}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  ; "Open with": the program under its own name, and a type of its own that opens a picture.
  WriteRegStr HKLM "${APLIKACJA}" "FriendlyAppName" "${NAZWA}"
  WriteRegStr HKLM "${APLIKACJA}\DefaultIcon" "" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKLM "${APLIKACJA}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "${NAZWA}"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
  !insertmacro DlaRozszerzen Zaproponuj
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\${PROGRAM}" "" "$INSTDIR\${PROGRAM}"

  ; "Programs and Features".
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayName" "${NAZWA}"
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${ODINSTALUJ}" "Publisher" "The Pastelundia team"
  WriteRegStr HKLM "${ODINSTALUJ}" "DisplayIcon" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKLM "${ODINSTALUJ}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${ODINSTALUJ}" "UninstallString" '"$INSTDIR\Odinstaluj.exe"'
  WriteRegStr HKLM "${ODINSTALUJ}" "QuietUninstallString" '"$INSTDIR\Odinstaluj.exe" /S'
  WriteRegDWORD HKLM "${ODINSTALUJ}" "NoModify" 1
  WriteRegDWORD HKLM "${ODINSTALUJ}" "NoRepair" 1
  WriteRegDWORD HKLM "${ODINSTALUJ}" "EstimatedSize" ${ROZMIAR}
SectionEnd

Section "Uninstall"
  !include "${PLIKI}\pliki-usuwanie.nsh"
  ; The settings the program keeps beside itself when the folder is writable (its users' own
  ; folders under %APPDATA% are theirs, and stay).
  Delete "$INSTDIR\Pastelundia.ini"
  Delete "$INSTDIR\Odinstaluj.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAZWA}.lnk"

  !insertmacro DlaRozszerzen Wycofaj
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${APLIKACJA}"
  DeleteRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\${PROGRAM}"
  DeleteRegKey HKLM "${ODINSTALUJ}"
SectionEnd
