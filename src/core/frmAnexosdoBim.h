#pragma once
// The annexes the open body must deliver in the open bimester. Loading it recomputes the
// open bimester and the annexes-due flags.
#include <QDialog>
#include <QList>
#include <QVariant>

class QLabel;
class QPushButton;
namespace plataforma::ui {
class GradeNaoVinculada;
}

class frmAnexosdoBim : public QDialog {
    Q_OBJECT
public:
    explicit frmAnexosdoBim(QWidget* pai = nullptr);

    QLabel *lblorgao = nullptr, *lblbimestre = nullptr, *lblmensagem = nullptr;
    plataforma::ui::GradeNaoVinculada* GridAnexos = nullptr;
    QPushButton* cmdOk = nullptr;

    struct Linha {
        QString titulo;
        QString obrigatoriedade;
        QString alteracoesTexto;  // "Sem Modificações" or the link text
        bool comDados = false;
        QVariant alteracoes;      // tabIndice.alteracoes as stored (may be null)
    };
    const QList<Linha>& linhas() const { return linhas_; }

    // Whether the open bimester holds data for the annex of list index `indice`.
    bool temDados(int indice);

private:
    void VerificaOrgao();
    void FormataColuna();
    void AnexosChaves();
    void PreencheLista();
    void clique();

    QList<Linha> linhas_;
    QList<QPair<QString, QString>> chaves_;  // per list index: table and key column
};
