// Shared fixtures for the window tests: the program's four windows, built and torn down per test.
#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>

#include "Aplikacja.h"
#include "ErrorBox.h"

// Builds the four windows as start-up does, in the locale given, and captures error boxes.
class OknaProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("LC_ALL", Lokal());
    // A home of its own: a save makes the child's pictures folder there, not in the tester's.
    DomPrzed = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Dom.path()));
    UstawPokazywanieBledow([this](const QString& tekst, const QString& tytul, QWidget* wlasciciel) {
      Bledy << tekst;
      Tytuly << tytul;
      Wlasciciele << wlasciciel;
    });
    UtworzOkna();
    PokazGlowna();
    QApplication::processEvents();
  }
  void TearDown() override {
    ZniszczOkna();
    UstawPokazywanieBledow(nullptr);
    qunsetenv("LC_ALL");
    qputenv("HOME", DomPrzed);
  }
  QTemporaryDir Dom;
  QByteArray DomPrzed;
  virtual QByteArray Lokal() const { return "pl_PL.UTF-8"; }

  QStringList Bledy;
  QStringList Tytuly;
  QList<QWidget*> Wlasciciele;
};
