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

using plataforma::db::Valor;

namespace {
// Both halves of an item get the same text, so a choice such as Presidente is kept as that word
// and no code has to be translated back for display.
QList<plataforma::ui::ItemLista> ItensDaLista(const QStringList& textos)
{
    QList<plataforma::ui::ItemLista> itens;
    for (const auto& t : textos) itens << plataforma::ui::ItemLista{t, t};
    return itens;
}

// The members' columns, in the grid's order.
DeclaracaoNivel DeclaracaoMembros()
{
    using C = ColunaNivel;
    static const QStringList ufs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    // The bimester is part of how a member is found: the binding writes and filters it itself.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo40ResponsavelCI"),
                      .chave = {QStringLiteral("BimReferencia"), QStringLiteral("CPF")}};
    // The CPF takes 11 characters, room for the bare digits; with dots and dash it would need 14.
    // The birth date is the one column here that goes through a transform, dataOuNulo.
    d.colunas = {
        C::texto(QStringLiteral("CPF"), QStringLiteral("CPF"), 1500, 11),
        C::texto(QStringLiteral("RG"), QStringLiteral("RG "), 1500, 50),
        C::texto(QStringLiteral("Nome"), QStringLiteral("Nome "), 3500, 50),
        C::data(QStringLiteral("DataNascimento"), QStringLiteral("Data Nascimento "), 1000).com(transforma::dataOuNulo),
        C::lista(QStringLiteral("EstadoCivil"), QStringLiteral("Estado Civil "), 1500,
                 ItensDaLista({"Solteiro(a)", "Casado(a)", "Divorciado(a)", "Viúvo(a)"})),
        C::texto(QStringLiteral("Profissao"), QStringLiteral("Profissão "), 2500, 50),
        C::texto(QStringLiteral("Email"), QStringLiteral("Email "), 3500, 50),
        C::texto(QStringLiteral("Telefone"), QStringLiteral("Telefone "), 1500, 50),
        C::texto(QStringLiteral("Celular"), QStringLiteral("Celular "), 1500, 50),
        C::texto(QStringLiteral("Logradouro"), QStringLiteral("Logradouro "), 2500, 50),
        C::texto(QStringLiteral("Complemento"), QStringLiteral("Complemento "), 1500, 8),
        C::texto(QStringLiteral("Cep"), QStringLiteral("Cep "), 1500, 50),
        C::texto(QStringLiteral("Bairro"), QStringLiteral("Bairro "), 2500, 50),
        C::texto(QStringLiteral("Cidade"), QStringLiteral("Cidade "), 2500, 50),
        C::lista(QStringLiteral("Uf"), QStringLiteral("UF "), 500, ItensDaLista(ufs)),
        C::lista(QStringLiteral("FuncaoCI"), QStringLiteral("Função CI"), 1500, ItensDaLista({"Presidente", "Componente"})),
    };
    return d;
}
}  // namespace

// Creates membros_ and hangs the key, edit and commit handlers on the grid. FormataGrid,
// PreencheGrid and Importar all go through membros_, so this has to run before them.
void frmAnexo40::ligaMembros()
{
    membros_ = std::make_unique<GradeTabela>(
        GridAnexo, contexto(), DeclaracaoMembros(),
        TextosGrade{QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                    QStringLiteral("Erro Deletando Item"), QStringLiteral("Erro na exibição dos Dados"),
                    QStringLiteral("Erro Preenchendo Dados")});
    auto* g = GridAnexo;
    // Columns are looked up by their table names, not by fixed numbers, so the handlers still find
    // them when a column is inserted or moved in DeclaracaoMembros. Renaming one there means
    // renaming it here.
    const int MCpf = membros_->coluna(QStringLiteral("CPF"));
    const int MNascimento = membros_->coluna(QStringLiteral("DataNascimento"));
    QList<int> numeros;
    for (const char* n : {"CPF", "RG", "Telefone", "Celular", "Cep"}) numeros << membros_->coluna(QString::fromLatin1(n));
    // The handler copies the grid pointer and the column numbers, because it runs long after
    // ligaMembros and its locals have ended.
    membros_->teclas = [=](int& tecla) {
        // Backspace (8) leaves before the filters, so that typed text can be erased in the digit
        // columns too.
        if (tecla == 8) return;
        // The apostrophe is filtered in every column first; the digit and date filters then narrow
        // the key further for their own columns.
        BloqueiaApostrofo(tecla);
        if (numeros.contains(g->coluna()))
            TeclaNumero(tecla);
        else if (g->coluna() == MNascimento)
            TeclaDataNaGrade(g, tecla);
    };
    // Checks the cell just edited. A refused CPF or birth date is emptied after the message, so
    // the bad text does not stay in the grid. An empty birth date passes, as the date is optional.
    g->CellEdited = [=, this](int coluna) {
        const QString texto = TextoCampo(g->valor(coluna));
        if (coluna == MCpf && !ValidaCPF(texto)) {
            // The members' tab is brought forward before the message, so that the grid is on show
            // when the focus returns to it.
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

void frmAnexo40::FormataGrid() { membros_->defineColunas(); }

// The bimester is read from the context at every call, so a reload follows the one open at that
// moment.
void frmAnexo40::PreencheGrid() { membros_->carregaOnde(QStringLiteral("WHERE BimReferencia = ?"), {contexto().BimReferencia}); }

// Appends the previous bimester's members to the open one: with 202403 open they come from 202402,
// with 202401 open from 202306.
void frmAnexo40::Importar()
{
    // Without optInforma checked nothing is copied and the grid is left as it is.
    if (!optInforma->isChecked()) return;
    try {
        // The members stand beside those the open bimester holds: nothing is compared.
        const auto& d = membros_->declaracao();
        // The table and its columns come from the grid's own declaration, so a column added there
        // needs no second list here.
        const comum::CopiaDeBimestre copia{d.tabela, d.colunasGuardadas()};
        // BimestreAnterior throws on a malformed reference; being called inside the try, that ends
        // in the same message as a failed copy.
        comum::CopiaLinhasDoBimestre(contexto().BancoOrgao, copia, BimestreAnterior(contexto().BimReferencia),
                                     contexto().BimReferencia, comum::ModoDaCopia::Acrescenta);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), ex);
    }
    // This runs after a failure as well, so the grid shows what the table holds either way. The
    // columns are defined before the rows are loaded into them.
    FormataGrid();
    FormataGrids(this);
    PreencheGrid();
}
