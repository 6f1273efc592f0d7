#pragma once
// Anexo 26: the body's bank current accounts of the open bimester, one row per account. Every
// bimester keeps its own copy of the accounts, each row under its own key (idConta); the
// payments of Anexo 14 point to that key, so a row is found by it, never by the bank code it
// shows, and an account a payment points to is never deleted nor replaced by the import.
#include "annexes/comum/JanelaLista.h"

class QLabel;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo26 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo26(QWidget* pai = nullptr);

    enum Coluna { ColChave = 1, ColBimestre, ColBanco, ColAgencia, ColConta, ColDescricao, ColTitular };

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdGravar = nullptr;
    QLabel* Label1 = nullptr;

private:
    DeclaracaoNivel declaracao() const;
    void ligaEventos();
    void bancoEditado();
    void escolheBanco();
    // True when the open bimester already holds the bank, agency and account of the current row
    // (agency and account compared as typed). Throws when the check cannot run.
    bool ExisteConta() const;
    // "Importar do Bimestre Anterior".
    comum::ImportacaoDoAnterior importacao();
};
