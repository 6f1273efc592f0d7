#pragma once
// The education statement (Anexo 11) in its two layouts: the state government's (body "G001")
// and every other body's. Both are JanelaEducacao on their layout's data; each adds its text
// boxes under their own names and its name for the fill's question.
#include "JanelaEducacao.h"

class frmAnexo11 : public JanelaEducacao {
    Q_OBJECT
public:
    explicit frmAnexo11(QWidget* pai = nullptr);

    QLineEdit *txt69 = nullptr, *txt70 = nullptr, *txt71 = nullptr, *txt72 = nullptr, *txt73 = nullptr, *txt74 = nullptr;
    QLineEdit *txt87 = nullptr, *txt88 = nullptr, *txt89 = nullptr, *txt90 = nullptr, *txt91 = nullptr, *txt92 = nullptr;
    QLineEdit *txt93 = nullptr, *txt94 = nullptr, *txt95 = nullptr, *txt96 = nullptr, *txt103a = nullptr, *txt103b = nullptr;
    QLineEdit *txt104a = nullptr, *txt104b = nullptr, *txt105a = nullptr, *txt105b = nullptr, *txt106a = nullptr, *txt106b = nullptr;
    QLineEdit *txt107a = nullptr, *txt107b = nullptr, *txt108a = nullptr, *txt108b = nullptr;

    // The question before the fill from Anexo 01 and 02 (no control of the window asks it).
    void ConfirmaImportaAnexo1() { confirmaImportacao(); }
};

class frmAnexo11_mun : public JanelaEducacao {
    Q_OBJECT
public:
    explicit frmAnexo11_mun(QWidget* pai = nullptr);

    QLineEdit *txt73 = nullptr, *txt74 = nullptr, *txt75 = nullptr, *txt76 = nullptr, *txt77 = nullptr, *txt78 = nullptr;
    QLineEdit *txt91 = nullptr, *txt92 = nullptr, *txt93 = nullptr, *txt94 = nullptr, *txt95 = nullptr, *txt96 = nullptr;
    QLineEdit *txt97 = nullptr, *txt98 = nullptr, *txt99 = nullptr, *txt100 = nullptr, *txt107a = nullptr, *txt107b = nullptr;
    QLineEdit *txt108a = nullptr, *txt108b = nullptr, *txt109a = nullptr, *txt109b = nullptr, *txt110a = nullptr, *txt110b = nullptr;
    QLineEdit *txt111a = nullptr, *txt111b = nullptr, *txt112a = nullptr, *txt112b = nullptr;

    // The question before the fill from Anexo 01 and 02 (no control of the window asks it).
    void ConfirmaImportacaoAnexo1() { confirmaImportacao(); }
};
