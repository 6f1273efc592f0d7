// Opening the Anexo 01 expenditure window on a full bimester, from its constructor to the
// first paint of its grid, beside a plain SELECT of the same rows into memory; and the heap
// each holds afterwards.
#include "annexes/budget/frmAnexo1D.h"
#include "core/EstadoTrabalho.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/Pintura.h"
#include "support/SqliteDireto.h"

#include <QApplication>
#include <QEvent>
#include <memory>
#include <string>
#include <vector>

namespace {

// The twin's rows: the table's codes and the element's description kept as their UTF-8 bytes
// in one buffer (each row's texts end to end, located by offsets), money as ten-thousandths;
// the least any window could hold, so the figure is a limit.
struct LinhaGemea {
    quint32 fimTexto[12];  // end of each text in Linhas::textos
    qint64 valores[8];
};
struct LinhasGemeas {
    std::string textos;
    std::vector<LinhaGemea> linhas;
    size_t size() const { return linhas.size(); }
};

LinhasGemeas selecionaGemeo(const bancada::SqliteDireto& db, const QString& bim)
{
    sqlite3_stmt* s = db.prepara(QStringLiteral(
        "SELECT d.BimReferencia, d.Codigo_FontedeRecursos, d.Codigo_ClassInstitucional, d.Codigo_Funcao, "
        "d.Codigo_SubFuncao, d.Codigo_Programa, d.Codigo_Atividade, d.Codigo_tabDespesaCategoriaEconomica, "
        "d.Codigo_tabDespesaGrupoDespesa, d.Codigo_tabDespesaModalidadeAplicacao, d.Codigo_tabDespesaElementoDespesa, "
        "e.Descricao, d.ValorDotInicial, d.ValorCredAdcionais, d.ValorDotAtualizada, d.ValorEmpBimestre, "
        "d.ValorEmpExercicio, d.ValorLiqBimestre, d.ValorLiqExercicio, d.ValorRPNP "
        "FROM tabDespesaMovimento d INNER JOIN tabDespesaElementoDespesa e ON e.Codigo = d.Codigo_tabDespesaElementoDespesa "
        "WHERE d.BimReferencia = ? ORDER BY d.Codigo_tabDespesaCategoriaEconomica || d.Codigo_tabDespesaGrupoDespesa || "
        "d.Codigo_tabDespesaModalidadeAplicacao || d.Codigo_tabDespesaElementoDespesa, d.Codigo_FontedeRecursos, "
        "d.Codigo_ClassInstitucional, d.Codigo_Funcao, d.Codigo_SubFuncao, d.Codigo_Programa, d.Codigo_Atividade"));
    const QByteArray b = bim.toUtf8();
    sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    LinhasGemeas linhas;
    while (sqlite3_step(s) == SQLITE_ROW) {
        LinhaGemea& l = linhas.linhas.emplace_back();
        for (int i = 0; i < 12; ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            linhas.textos.append(t ? t : "", size_t(sqlite3_column_bytes(s, i)));
            l.fimTexto[i] = quint32(linhas.textos.size());
        }
        for (int i = 0; i < 8; ++i) l.valores[i] = sqlite3_column_int64(s, 12 + i);
    }
    sqlite3_finalize(s);
    return linhas;
}

}  // namespace

TUVO_BENCH(despesa_abertura, "Janela da despesa do Anexo 01 aberta num bimestre cheio")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    bancada::SqliteDireto direto(inst.banco());
    qint64 memoriaPrograma = 0, memoriaGemeo = 0;
    int mostradas = 0;
    size_t lidas = 0;
    // What each side opened stays held until the next run's untimed preparation.
    std::unique_ptr<frmAnexo1D> janela;
    LinhasGemeas linhas;
    bancada::SentinelaPintura sentinela;

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        [&] {
            const qint64 antes = bancada::memoriaEmUso();
            janela = std::make_unique<frmAnexo1D>();
            sentinela.pintou = false;
            janela->GridDespesas->viewport()->installEventFilter(&sentinela);
            janela->show();
            bancada::esperaPintura(sentinela, 60000);
            memoriaPrograma = bancada::memoriaEmUso() - antes;
            mostradas = janela->GridDespesas->itemCount();
        },
        [&] {
            const qint64 antes = bancada::memoriaEmUso();
            linhas = selecionaGemeo(direto, bim);
            memoriaGemeo = bancada::memoriaEmUso() - antes;
            lidas = linhas.size();
        },
        [&] {
            // Destroyed without closing: closing would rebuild Anexo 02, which is not opening.
            if (janela) janela->GridDespesas->viewport()->removeEventFilter(&sentinela);
            janela.reset();
            linhas = {};
        });
    if (size_t(mostradas) != lidas || lidas == 0)
        bancada::falha(QStringLiteral("a janela mostra %1 linhas e o gêmeo leu %2").arg(mostradas).arg(lidas));
    ctx.relatorio->informa(QStringLiteral("%1 linhas").arg(lidas));
    ctx.relatorio->compara(QStringLiteral("despesa abertura"), ctx.escala, QStringLiteral("frmAnexo1D até a 1ª pintura"),
                           QStringLiteral("SELECT das mesmas linhas"), par, 1.5);
    ctx.relatorio->comparaValores(QStringLiteral("despesa memória"), ctx.escala, QStringLiteral("MiB"),
                                  QStringLiteral("frmAnexo1D aberta"), double(memoriaPrograma) / (1 << 20),
                                  QStringLiteral("linhas do SELECT em memória"), double(memoriaGemeo) / (1 << 20), 1.5);
}
