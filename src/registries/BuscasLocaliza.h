/*
 * Declares ten search windows that differ only in type: each derives from DialogoBusca and adds
 * nothing but a constructor with an optional parent, so no method of the base is overridden here.
 * What sets one search apart from another has to be set up in its constructor, and the rest of the
 * behaviour is inherited. Q_OBJECT gives each class its own meta-object, which requires moc to
 * process this header.
 */
#pragma once
// The search windows. Each opener sets what the search needs (`alvo`, `anexo`, or
// setChamador for the Anexo 01 searches) and shows it modally.
#include "DialogoBusca.h"

class frmLocalizaCidade : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmLocalizaCidade(QWidget* pai = nullptr);
};
class frmLocalizaContaCorrente : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmLocalizaContaCorrente(QWidget* pai = nullptr);
};
class frmLocalizaEmpenho : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmLocalizaEmpenho(QWidget* pai = nullptr);
};
class frmLocalizaLicitacao : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmLocalizaLicitacao(QWidget* pai = nullptr);
};
class frmLocalizaOrgaos : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmLocalizaOrgaos(QWidget* pai = nullptr);
};
class bancos : public DialogoBusca {
    Q_OBJECT
public:
    explicit bancos(QWidget* pai = nullptr);
};
class frmAnexo1R_Codigo : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo1R_Codigo(QWidget* pai = nullptr);
};
class frmAnexo01_Fonte : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo01_Fonte(QWidget* pai = nullptr);
};
class frmAnexo01_institucional : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo01_institucional(QWidget* pai = nullptr);
};
class frmAnexo01_Programatica : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo01_Programatica(QWidget* pai = nullptr);
};
