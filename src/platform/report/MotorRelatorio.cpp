/*
 * Runs a report job from its definition to the screen or the printer. executa takes the job out of
 * t_, checks its destination and has gera build the document, which it then passes to the
 * Impressao service. gera reads the definition, fills the markers, compiles the selection and
 * opens the database read-only, and Diagrama then pulls the rows through a callback while it lays
 * out pages. Cancelling travels as TarefaCancelada from wherever it is noticed up to executa,
 * which tells the user.
 */
#include "MotorRelatorio.h"

#include "DadosRelatorio.h"
#include "Diagramacao.h"
#include "LinhasDeDemonstrativo.h"
#include "SaidaRelatorio.h"
#include "platform/base/Caminhos.h"
#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Progresso.h"
#include "platform/servicos/Servicos.h"

#include <QFileInfo>
#include <optional>

namespace plataforma::relatorio {

namespace {
FabricaControleRelatorio& fabrica()
{
    static FabricaControleRelatorio f;
    return f;
}
}  // namespace

std::unique_ptr<ControleRelatorio> CriaControleRelatorio()
{
    // An installed factory takes precedence; with none, or after an empty one is installed, the
    // engine below is used.
    if (fabrica()) return fabrica()();
    return std::make_unique<MotorRelatorio>();
}

FabricaControleRelatorio InstalaFabricaControleRelatorio(FabricaControleRelatorio f)
{
    return std::exchange(fabrica(), std::move(f));
}

std::unique_ptr<DocumentoRelatorio> MotorRelatorio::gera(const TrabalhoRelatorio& t, bool comProgresso)
{
    if (t.arquivo.trimmed().isEmpty()) throw ErroRelatorio(QStringLiteral("Nenhum arquivo de relatório foi informado."));
    const DefinicaoRelatorio d = DefinicaoRelatorio::le(t.arquivo);

    Marcadores marcadores;
    // The definition's formulas start out empty, so one the job does not set is still defined; the
    // job's values must come after them.
    for (const QString& f : d.formulas) marcadores.define(f, {});
    for (const QString& texto : t.formulas) {
        const auto [nome, valor] = LeFormula(texto);
        marcadores.define(nome, valor);
    }
    QMap<QString, QString> parametros;
    for (const QString& texto : t.parametros) {
        const auto [nome, valor] = LeParametro(texto);
        // Lower-case keys let the job and the definition differ in letter case. When a name is
        // repeated, the last value stays.
        parametros.insert(nome.toLower(), valor);
    }
    for (const QString& p : d.parametros) {
        // A missing parameter stops the run before the progress box opens or the database is
        // touched.
        if (!parametros.contains(p.toLower()))
            throw ErroRelatorio(QStringLiteral("Parâmetro não informado: %1.").arg(p));
        marcadores.define(p, parametros.value(p.toLower()));
    }
    // The clock is read once, so both date markers agree even when the run crosses midnight.
    const QDateTime agora = servicos().relogio().agora();
    marcadores.define(QStringLiteral("titulo"), d.titulo);
    marcadores.define(QStringLiteral("data_impressao"), agora.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    marcadores.define(QStringLiteral("data"), agora.toString(QStringLiteral("dd/MM/yyyy")));

    // Compiled before the progress box is created, so a refused formula fails without showing it.
    const FiltroSql filtro = CompilaSelecao(t.selecao, d.tabelas);
    const auto progresso = comProgresso ? CriaProgresso(marcadores.expande(d.titulo)) : nullptr;
    if (progresso && !progresso->avanca(QStringLiteral("Lendo os dados do relatório..."), 0, 0)) throw TarefaCancelada();
    // The body database of the report's own folder, whatever the case of its name.
    const QString pasta = QFileInfo(t.arquivo).absolutePath();
    const db::Banco banco = db::Banco::abreSomenteLeitura(resolveCaminho(juntaCaminho(pasta, QStringLiteral("Tuvo.mdb"))));
    std::optional<EstilosDasLinhas> estilos;
    if (!d.linhasDe.leiaute.isEmpty())
        estilos.emplace(d.linhasDe.leiaute, d.linhasDe.variante, d.linhasDe.campo, d.linhasDe.legenda, d.linhasDe.catalogo);
    const QStringList acrescentados = estilos ? CamposDasLinhas() : QStringList();
    const PercorreRegistros percorre = [&](const RecebeRegistro& linha) {
        return PercorreDados(banco, d.lista, filtro, parametros, acrescentados, [&](TabelaDados& t, RegistroDados& r) {
            // The line fields must be in the row before the layout receives it. The callback holds
            // references to locals of gera, so it may only be used while gera runs.
            if (estilos) estilos->acrescenta(t, r);
            linha(t, r);
        });
    };
    AvisoDePagina aviso;
    // A query may run long, or never end, before or between its rows: SQLite itself lets the
    // box answer while it works, and stops the statement once the user clicked "Cancelar".
    std::optional<db::VigiaExecucao> vigia;
    if (progresso) {
        aviso = [&](int pagina) {
            return progresso->avanca(QStringLiteral("Preparando a página %1 do relatório...").arg(pagina), pagina, 0);
        };
        vigia.emplace(banco, [&] { return progresso->responde(); });
    }
    try {
        return Diagrama(d, percorre, marcadores, aviso);
    } catch (const db::ErroBanco&) {
        // A statement stopped by the user also surfaces as a database error; interrompeu() tells
        // the two apart, and real errors go on unchanged.
        if (vigia && vigia->interrompeu()) throw TarefaCancelada();
        throw;
    }
}

void MotorRelatorio::executa(int acao)
{
    // The run consumes the job, whatever happens to it.
    const TrabalhoRelatorio t = std::exchange(t_, {});
    // The job has already been taken from t_ here, so an action other than 1 discards it without
    // running.
    if (acao != 1) return;
    // Destination and copies are checked before gera, so a bad job fails without reading data;
    // copies matter only for the printer.
    if (t.destino != Tela && t.destino != Impressora)
        throw ErroRelatorio(QStringLiteral("Destino de relatório inválido: %1.").arg(t.destino));
    if (t.destino == Impressora && t.copias < 1)
        throw ErroRelatorio(QStringLiteral("Número de cópias inválido: %1.").arg(t.copias));
    try {
        // The document lives until the end of this block, and the preview keeps a reference to it,
        // so visualiza must not return before its window closes.
        const auto documento = gera(t, true);
        if (t.destino == Impressora)
            servicos().impressao().imprime(*documento, t.copias);
        else
            servicos().impressao().visualiza(*documento, t.estadoJanela == 2);
    } catch (const TarefaCancelada&) {
        // Stopping is the user's choice, not a failure: said plainly, and the caller goes on.
        servicos().dialogos().informacao(TextoRelatorioCancelado(), QStringLiteral("Relatório"));
    }
}

}  // namespace plataforma::relatorio
