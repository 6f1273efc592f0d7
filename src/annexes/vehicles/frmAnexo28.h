#pragma once
// The body's vehicle fleet for the open bimester: the acquisitions, leases and cessions through
// which it holds vehicles, one tab each, and on the fourth tab the vehicles of the process
// selected last. Every vehicle names its process by situation (1 acquisition, 2 lease,
// 3 cession) and the process's key.
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "core/Janelas.h"
#include "ProcessosFrota.h"

#include <QString>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo28 : public JanelaEntrada, public JanelaVeiculos {
    Q_OBJECT
public:
    explicit frmAnexo28(QWidget* pai = nullptr);

    enum Aba { AbaAquisicao = 0, AbaLocacao = 1, AbaCessao = 2, AbaVeiculo = 3 };

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada* GridAquisicao = nullptr;
    plataforma::ui::GradeNaoVinculada* GridLocacao = nullptr;
    plataforma::ui::GradeNaoVinculada* GridCessao = nullptr;
    plataforma::ui::GradeNaoVinculada* GridVeiculo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdImportar = nullptr;

    // The process the vehicle tab shows and gives to a new vehicle.
    int SituacaoSelecionada = 0;
    qint64 IdOrigemSelecionada = 0;
    QString ProcessoSelecionado;

    void FormataGridAquisicao() { formataProcesso(0); }
    void FormataGridLocacao() { formataProcesso(1); }
    void FormataGridCessao() { formataProcesso(2); }
    void FormataGridVeiculo();
    void PreencheGridAquisicao() override { preencheProcesso(0); }
    void PreencheGridLocacao() override { preencheProcesso(1); }
    void PreencheGridCessao() override { preencheProcesso(2); }
    void PreencheGridVeiculo() override;

    // "&Gravar" / "E&xcluir" on the grid of the tab in view; the copy of the previous bimester.
    void Gravar();
    void Excluir();
    void Importar();

    // The grid of a process kind (0 acquisitions, 1 leases, 2 cessions) and of the vehicles.
    plataforma::ui::GradeNaoVinculada* gradeProcesso(int tipo) const { return processos_[size_t(tipo)].grade; }
    GradeTabela& veiculos() const { return *veiculos_; }

private:
    struct Processo {
        const frota::DefinicaoProcesso* def = nullptr;
        plataforma::ui::GradeNaoVinculada* grade = nullptr;
        std::unique_ptr<GradeTabela> tabela;
    };

    void criaProcesso(int tipo);
    void ligaProcesso(int tipo);
    void formataProcesso(int tipo);
    void preencheProcesso(int tipo);
    void selecionaDe(int tipo);
    void mudouAba(int aba);
    void documentoEditado(int tipo);
    // A process passed its delete's checks: the selection lets it go.
    void processoSai(int tipo);
    void criaVeiculos();
    // The picker of a code column; `busca`: what was typed to open it.
    void escolheCodigo(int coluna, const QString& busca = {});
    void mostraSelecaoNaLinhaNova();

    std::array<Processo, 3> processos_;
    std::unique_ptr<GradeTabela> veiculos_;
};
