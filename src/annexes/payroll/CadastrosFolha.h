#pragma once
// The three code registers the payroll names its rows' codes from, each per bimester: positions
// (with their type), workplaces and functional levels. One register window, three definitions.
#include "registries/CadastroBimestral.h"

class frmAnexo27Cargo : public CadastroBimestral {
    Q_OBJECT
public:
    explicit frmAnexo27Cargo(QWidget* pai = nullptr);
};

class frmAnexo27Lotacao : public CadastroBimestral {
    Q_OBJECT
public:
    explicit frmAnexo27Lotacao(QWidget* pai = nullptr);
};

class frmAnexo27NivelFuncional : public CadastroBimestral {
    Q_OBJECT
public:
    explicit frmAnexo27NivelFuncional(QWidget* pai = nullptr);
};

// A functional level's code as it is kept: four characters, the last four of "0000" and the
// typed code ("7" → "0007", "12345" → "2345", nothing → "0000").
QString CodigoNivelFuncional(const QString& digitado);
