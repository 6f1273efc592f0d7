#pragma once
// Lists code and description of one code table of the body database and hands the chosen row
// back in public texts. The table is one of a fixed list of code tables (never SQL text); the
// per-bimester lists of Anexo 27 are narrowed to a bimester the caller names.
#include "core/MatrizLinhas.h"

#include "core/DialogoAoAbrir.h"
#include <QString>
#include <QStringList>

class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmConsultaGeral : public DialogoAoAbrir {
    Q_OBJECT
public:
    explicit frmConsultaGeral(QWidget* pai = nullptr);

    // The code tables a caller may name.
    static const QStringList& tabelasPermitidas();

    // in
    QString tabela;     // one of tabelasPermitidas()
    QString bimestre;   // when not empty, only the rows of that bimester
    QString anexo;      // "13A", "13B" or anything else for no filter; holds for one opening
    // out
    QString selecionado;   // code "-" description; empty when closed without a choice
    QString codigo;
    QString descricao;

    plataforma::ui::GradeNaoVinculada* GridConsulta = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFechar = nullptr;
    MatrizLinhas Matriz;   // the table's rows, a field per column

    void Escolhe();
    void done(int resultado) override;

protected:
    void aoAbrir() override;

private:
    void carrega();
};
