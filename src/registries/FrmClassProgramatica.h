#pragma once
// The bimester's budget programmes (first tab) and the projects and activities of the
// programme last clicked (second tab).
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"

#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; }


class FrmClassProgramatica : public JanelaEntrada {
    Q_OBJECT
public:
    explicit FrmClassProgramatica(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada *GridAnexo = nullptr, *GridProjeto = nullptr;   // programmes, projects
    QPushButton *ImportarPrograma = nullptr, *Command4 = nullptr, *Command1 = nullptr, *Command3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *lblPrograma = nullptr;

    void FormataGrid();
    void PreencheGrid();
    void PreencheGridProjeto();
    void ImportarBimestreAnterior();

private:
    void eventosProgramas();
    void eventosProjetos();
    void selecionaPrograma();

    std::unique_ptr<GradeTabela> programas_;   // code, description
    std::unique_ptr<GradeTabela> projetos_;    // code, description of the selected programme's projects
};
