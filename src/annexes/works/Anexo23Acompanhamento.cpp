// The grids under a contracted service: its amendments, GridAditivos (tab 2, tabAnexo23Aditivos),
// and its follow-ups, GridAcompanha (tab 3, tabAnexo23Acompanhamentos). Both list the rows of
// every bimester of the service whose key the tab's heading label carries.
#include "NiveisObras.h"
#include "frmAnexo23.h"

#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QTabWidget>

// ---------------------------------------------------------------- amendments

DeclaracaoNivel frmAnexo23::declaracaoAditivos() const
{
    using C = ColunaNivel;
    // The hidden columns, the number and the date stay in place when the grid scrolls sideways.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAditivos"), .tabela = QStringLiteral("tabAnexo23Aditivos"), .colunasFixas = 5};
    // The order counts here: the first five entries are the ones colunasFixas keeps in place, so a
    // column inserted before DataAditivo would push the date into the scrolling part unless that
    // number goes up as well.
    d.colunas = {
        anexo23::ColunaDaChave(QStringLiteral("idAditivo"), QStringLiteral("IdAditivo"), 500, 6, {.limite16 = true}),
        colunaDoPai(QStringLiteral("idServico"), QStringLiteral("IdObra"), 6, lblObraAd),
        colunaDoBimestre(QStringLiteral("Bim.Referencia"), 10),
        C::texto(QStringLiteral("NumeroAditivo"), QStringLiteral("Nº"), 1000, 10).soNumeros().comEstilo(QStringLiteral("Amarelo"))
            .obrigatoria(QStringLiteral("Digite o Número do Aditivo.")),
        C::data(QStringLiteral("DataAditivo"), QStringLiteral("Data Aditivo"), 1200).comEstilo(QStringLiteral("Amarelo"))
            .com(transforma::dataOuNulo).obrigatoria(QStringLiteral("Digite a Data.")),
        C::texto(QStringLiteral("Prazo"), QStringLiteral("Prazo"), 3000, 100),
        C::texto(QStringLiteral("PrazoAditado"), QStringLiteral("Prazo Aditado"), 4000, 100),
        C::moeda(QStringLiteral("Valor"), QStringLiteral("Valor"), 2000),
        C::moeda(QStringLiteral("ValorAditado"), QStringLiteral("Valor Aditado"), 2000),
        C::texto(QStringLiteral("ART"), QStringLiteral("ART"), 2000, 50),
        C::texto(QStringLiteral("Motivo"), QStringLiteral("Justificativa Técnica"), 5000, 255)
            .obrigatoria(QStringLiteral("Digite a Justificativa Técnica.")),
    };
    return d;
}

void frmAnexo23::FormataGridAditivos() { formataGrade(aditivos()); }

// The argument is ignored: the service comes from the current row of the services grid, so that
// row must be the wanted one before this runs. PreencheGridAcompanha, by contrast, filters by the
// key it is handed.
void frmAnexo23::PreencheGridAditivos(const QString&)
{
    // The service is the one current on the services tab now; with none the user is sent there.
    const auto& s = servicos();
    const QString servico = s.textoAtual(s.coluna(QStringLiteral("idServico"))).trimmed();
    // A blank key ends here, before carregaOnde, so no query runs without a service. If the tab
    // index really changes, Qt emits currentChanged at once, and its listeners run before this
    // method returns.
    if (servico.isEmpty()) {
        Aviso(QStringLiteral("Selecione um serviço na aba Contratadas da Obra"));
        SSTab1->setCurrentIndex(AbaServicos);
        return;
    }
    aditivos().carregaOnde(QStringLiteral("WHERE idServico = ?"), {Chave(servico)});
}

void frmAnexo23::ligaAditivos()
{
    // This has to stay a reference: the handlers below outlive this method and capture nivel by
    // reference, so a local copy would leave them pointing at a dead object.
    auto& nivel = aditivos();
    nivel.teclas = [&nivel](int& tecla) { FiltraTeclaRegistro(nivel, tecla); };
    nivel.grade()->CellEdited = [&nivel](int coluna) { FormataCelulaRegistro(nivel, coluna); };
    exigePai(nivel, lblObraAd, QStringLiteral("Selecione uma Contrada da Obra."));
    // No child query is listed, unlike for the follow-ups, whose photos are looked up first.
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo")});
}

// ---------------------------------------------------------------- follow-ups

DeclaracaoNivel frmAnexo23::declaracaoAcompanhamentos() const
{
    using C = ColunaNivel;
    QList<plataforma::ui::ItemLista> situacoes;
    const char* nomes[] = {"Contratada aguardando OS", "Emitida OS e aguardando início", "Em andamento normal",
                           "Em andamento lento", "Paralisada", "Concluída", "Inacabada"};
    // The code of a situation is its position plus one, as text: i = 3 gives "4" for "Em andamento
    // lento". Inserting or reordering names would therefore shift the codes, change what rows
    // already stored mean and break the "4" and "5" tests in ligaAcompanhamentos. The bound 7 has
    // to match the number of names.
    for (int i = 0; i < 7; ++i) situacoes.append({QString::number(i + 1), QString::fromUtf8(nomes[i])});
    DeclaracaoNivel d{.nome = QStringLiteral("GridAcompanha"), .tabela = QStringLiteral("tabAnexo23Acompanhamentos"),
                      .colunasFixas = 4};
    // Justificativa is not marked obrigatoria because it is needed in two situations only; the
    // regraLinha set in ligaAcompanhamentos asks for it.
    d.colunas = {
        // Follow-up keys are not limited to 16 bits.
        anexo23::ColunaDaChave(QStringLiteral("idAcompanhamento"), QStringLiteral("IdAcompanha"), 500, 10, {}),
        colunaDoPai(QStringLiteral("idServico"), QStringLiteral("IdObra"), 10, lblObraA),
        colunaDoBimestre(QStringLiteral("Bim.Referencia"), 6),
        C::data(QStringLiteral("DataEvento"), QStringLiteral("Data Evento"), 1200).comEstilo(QStringLiteral("Amarelo"))
            .com(transforma::dataOuNulo).obrigatoria(QStringLiteral("Digite a data do evento.")),
        C::texto(QStringLiteral("ResponsaveisEvento"), QStringLiteral("Responsáveis Evento"), 4000, 255)
            .obrigatoria(QStringLiteral("Digite os Responsáveis.")),
        C::lista(QStringLiteral("SituacaoObra"), QStringLiteral("Situação do Serviço"), 2800, situacoes)
            .obrigatoria(QStringLiteral("Digite a Situação da Obra.")),
        C::texto(QStringLiteral("Justificativa"), QStringLiteral("Justificativa"), 5000, 255),
    };
    return d;
}

void frmAnexo23::FormataGridAcompanha() { formataGrade(acompanhamentos()); }

void frmAnexo23::PreencheGridAcompanha(const QString& idServico)
{
    acompanhamentos().carregaOnde(QStringLiteral("WHERE idServico = ?"), {Chave(idServico)});
}

void frmAnexo23::ligaAcompanhamentos()
{
    auto& nivel = acompanhamentos();
    auto* g = GridAcompanha;
    nivel.teclas = [&nivel](int& tecla) { FiltraTeclaRegistro(nivel, tecla); };
    g->CellEdited = [&nivel](int coluna) { FormataCelulaRegistro(nivel, coluna); };
    exigePai(nivel, lblObraA, QStringLiteral("Selecione uma Obra."));
    // The positions are looked up by name once, and the rule below keeps the two numbers, so
    // reordering the declared columns does not disturb it.
    const int situacao = nivel.coluna(QStringLiteral("SituacaoObra"));
    const int justificativa = nivel.coluna(QStringLiteral("Justificativa"));
    // After the required cells: a slow or stopped service says why.
    nivel.regraLinha = [g, situacao, justificativa](bool& cancelar) {
        // A filled justification passes whatever the situation is, so the situation is read only
        // when the text is blank.
        if (!CelulaVazia(g->valor(justificativa))) return;
        // The comparison is with the list's code, not its caption: "3" returns and the row goes
        // on, while "4" or "5" with a blank justification reaches the message.
        const QString s = TextoCampo(g->valor(situacao)).trimmed();
        if (s != QLatin1String("4") && s != QLatin1String("5")) return;
        // Only "4" and "5" get this far, so the else branch can safely mean "5". Another code
        // added to the test above would need its own wording here.
        Mensagem(QStringLiteral("Digite a Justificativa pelo qual o Serviço está : ") +
                 (s == QLatin1String("4") ? QStringLiteral(" Em Andamento Lento") : QStringLiteral(" Paralisado")));
        g->setFocus();
        // This flag is what refuses the row; the early returns leave it as they found it.
        cancelar = true;
    };
    // The follow-up's own key is bound to the query, and a photo row found under it stops the
    // delete with the aviso text. Photos therefore have to be deleted before their follow-up.
    nivel.exclusaoSemFilhos({.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
                             .filhos = {{.consulta = QStringLiteral("SELECT idFoto FROM tabAnexo23Fotos WHERE idAcompanhamento = ?"),
                                         .coluna = nivel.coluna(QStringLiteral("idAcompanhamento")),
                                         .aviso = QStringLiteral("Exitem registros de Fotos para o Acompanhamento do Serviço.")}},
                             .textoErro = QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo")});
}
