// The members grid of frmAnexo40 (tab 1) over tabAnexo40ResponsavelCI: one row per member of
// the internal control in the open bimester. The table has no key: a member is found by the
// bimester and the CPF it was loaded with, so changing a CPF changes that member.
#include "frmAnexo40.h"

#include "annexes/comum/CopiaBimestre.h"
#include "annexes/comum/RegistroEmAbas.h"
#include "core/Bimestres.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QRadioButton>
#include <QTabWidget>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;

namespace {
enum ColMembro { MCpf = 1, MRg, MNome, MNascimento, MEstadoCivil, MProfissao, MEmail, MTelefone, MCelular, MLogradouro,
                 MComplemento, MCep, MBairro, MCidade, MUf, MFuncao };
const QStringList kColunasMembro = {"CPF", "RG", "Nome", "DataNascimento", "EstadoCivil", "Profissao", "Email", "Telefone", "Celular",
                              "Logradouro", "Complemento", "Cep", "Bairro", "Cidade", "Uf", "FuncaoCI"};

QList<plataforma::ui::ItemLista> ItensDaLista(const QStringList& textos)
{
    QList<plataforma::ui::ItemLista> itens;
    for (const auto& t : textos) itens << plataforma::ui::ItemLista{t, t};
    return itens;
}
}  // namespace

void frmAnexo40::ligaMembros()
{
    // The bimester is part of how a member is found: the binding writes and filters it itself.
    QList<CampoTabela> campos;
    for (int c = MCpf; c <= MFuncao; ++c) campos << CampoTabela(c, kColunasMembro.at(c - 1));
    campos[MNascimento - 1].com(transforma::dataOuNulo);
    QList<Campo> tipos(kColunasMembro.size(), Campo::Texto);
    tipos[MNascimento - 1] = Campo::Data;
    membros_ = std::make_unique<GradeTabela>(
        GridAnexo,
        VinculoTabela(contexto(), QStringLiteral("tabAnexo40ResponsavelCI"), campos,
                      {QStringLiteral("BimReferencia"), QStringLiteral("CPF")}),
        tipos,
        TextosGrade{QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                    QStringLiteral("Erro Deletando Item"), QStringLiteral("Erro na exibição dos Dados"),
                    QStringLiteral("Erro Preenchendo Dados")});
    auto* g = GridAnexo;
    membros_->teclas = [g](int& tecla) {
        if (tecla == 8) return;
        BloqueiaApostrofo(tecla);
        switch (g->coluna()) {
        case MCpf: case MRg: case MTelefone: case MCelular: case MCep: TeclaNumero(tecla); break;
        case MNascimento: TeclaDataNaGrade(g, tecla); break;
        default: break;
        }
    };
    g->CellEdited = [this, g](int coluna) {
        const QString texto = TextoCampo(g->valor(coluna));
        if (coluna == MCpf && !ValidaCPF(texto)) {
            SSTab1->setCurrentIndex(1);
            Mensagem(QStringLiteral("Informe o CPF Correto."));
            g->setValor(MCpf, QString());
            g->setFocus();
        } else if (coluna == MNascimento && !texto.isEmpty() && !LeDataDigitada(texto)) {
            Mensagem(QStringLiteral("Data Inválida."));
            g->setValor(MNascimento, QString());
            g->setFocus();
        }
    };
    // After every stored row the grid shows the table again.
    g->AfterRowCommit = [this] { PreencheGrid(); };
}

void frmAnexo40::FormataGrid()
{
    static const QStringList ufs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    DefineColunas(GridAnexo, {
        Colunas::texto(QStringLiteral("CPF"), 1500, 11),
        Colunas::texto(QStringLiteral("RG "), 1500, 50),
        Colunas::texto(QStringLiteral("Nome "), 3500, 50),
        Colunas::data(QStringLiteral("Data Nascimento "), 1000),
        Colunas::lista(QStringLiteral("Estado Civil "), 1500, ItensDaLista({"Solteiro(a)", "Casado(a)", "Divorciado(a)", "Viúvo(a)"})),
        Colunas::texto(QStringLiteral("Profissão "), 2500, 50),
        Colunas::texto(QStringLiteral("Email "), 3500, 50),
        Colunas::texto(QStringLiteral("Telefone "), 1500, 50),
        Colunas::texto(QStringLiteral("Celular "), 1500, 50),
        Colunas::texto(QStringLiteral("Logradouro "), 2500, 50),
        Colunas::texto(QStringLiteral("Complemento "), 1500, 8),
        Colunas::texto(QStringLiteral("Cep "), 1500, 50),
        Colunas::texto(QStringLiteral("Bairro "), 2500, 50),
        Colunas::texto(QStringLiteral("Cidade "), 2500, 50),
        Colunas::lista(QStringLiteral("UF "), 500, ItensDaLista(ufs)),
        Colunas::lista(QStringLiteral("Função CI"), 1500, ItensDaLista({"Presidente", "Componente"})),
    });
}

void frmAnexo40::PreencheGrid()
{
    membros_->carrega(QStringLiteral("SELECT ") + kColunasMembro.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM tabAnexo40ResponsavelCI WHERE BimReferencia = ?"),
                      {contexto().BimReferencia});
}

void frmAnexo40::Importar()
{
    if (!optInforma->isChecked()) return;
    try {
        // The members stand beside those the open bimester holds: nothing is compared.
        const comum::CopiaDeBimestre copia{QStringLiteral("tabAnexo40ResponsavelCI"), kColunasMembro};
        comum::CopiaLinhasDoBimestre(contexto().BancoOrgao, copia, BimestreAnterior(contexto().BimReferencia),
                                     contexto().BimReferencia, comum::ModoDaCopia::Acrescenta);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), ex);
    }
    FormataGrid();
    FormataGrids(this);
    PreencheGrid();
}
