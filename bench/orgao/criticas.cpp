// The submission checks on the open bimester of the state-size body: each check alone (time
// and rows found), then the whole run, ExecutaCriticas, beside its twin: the statements the
// run issues, recorded once with their values and replayed straight through SQLite, every row
// stepped and every column read.
#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"
#include "submission/Criticas.h"
#include "support/Bench.h"
#include "support/Gravacao.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

namespace {

struct Critica {
    const char* nome;
    void (Criticas::*rotina)();
};
const Critica Todas[] = {
    {"Critica01", &Criticas::Critica01},   {"Critica02", &Criticas::Critica02},   {"Critica03", &Criticas::Critica03},
    {"Critica04", &Criticas::Critica04},   {"Critica05", &Criticas::Critica05},   {"Critica06", &Criticas::Critica06},
    {"Critica08", &Criticas::Critica08},   {"Critica09", &Criticas::Critica09},   {"Critica10", &Criticas::Critica10},
    {"Critica12", &Criticas::Critica12},   {"Critica13", &Criticas::Critica13},   {"Critica14", &Criticas::Critica14},
    {"Critica15", &Criticas::Critica15},   {"Critica16", &Criticas::Critica16},   {"Critica17", &Criticas::Critica17},
    {"Critica18", &Criticas::Critica18},   {"Critica19", &Criticas::Critica19},   {"Critica20", &Criticas::Critica20},
    {"Critica21", &Criticas::Critica21},   {"Critica22a", &Criticas::Critica22a}, {"Critica22b", &Criticas::Critica22b},
    {"Critica23", &Criticas::Critica23},   {"Critica24", &Criticas::Critica24},   {"Critica25", &Criticas::Critica25},
    {"Critica26", &Criticas::Critica26},   {"Critica27", &Criticas::Critica27},   {"Critica28", &Criticas::Critica28},
    {"Critica29", &Criticas::Critica29},   {"Critica30", &Criticas::Critica30},   {"Critica31", &Criticas::Critica31},
    {"Critica32", &Criticas::Critica32},   {"Critica33", &Criticas::Critica33},   {"Critica35", &Criticas::Critica35},
    {"Critica36", &Criticas::Critica36},   {"Critica37", &Criticas::Critica37},   {"Critica40", &Criticas::Critica40},
    {"Critica42", &Criticas::Critica42},   {"CriticaResponsaveis", &Criticas::CriticaResponsaveis},
};

}  // namespace

TUVO_BENCH(criticas, "Críticas da geração do arquivo para o Vesk, no bimestre aberto")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    // Every annex that has a check is due.
    for (int i = 1; i <= 43; ++i) estado().AnexosObrigatorios[size_t(i)] = 1;
    // The body database opened again, as start-up opens it, to know its connection.
    sqlite3* conexao = bancada::conexaoAberta([&] { estado().BancoOrgao = plataforma::db::Banco::abre(inst.banco()); });
    bancada::SqliteDireto direto(inst.banco());

    for (const Critica& c : Todas) {
        qsizetype linhas = 0;
        const bancada::Tempos t = bancada::mede(ctx.repeticoes, {}, [&] {
            Criticas criticas;
            (criticas.*c.rotina)();
            linhas = criticas.resultado().problemas.size();
        });
        ctx.relatorio->informa(QStringLiteral("%1 %2 linhas   mín %3 ms   mediana %4 ms")
                                   .arg(QString::fromLatin1(c.nome).leftJustified(20))
                                   .arg(linhas, 6)
                                   .arg(t.minimo(), 8, 'f', 1)
                                   .arg(t.mediana(), 8, 'f', 1));
    }
    ResultadoCriticas resultado;
    bancada::Reproducao gemeo(direto.get(), bancada::grava(conexao, [&] { resultado = ExecutaCriticas(); }));
    qint64 celulas = 0;
    const auto par = bancada::comparaTempos(
        ctx.repeticoes, [&] { resultado = ExecutaCriticas(); }, [&] { celulas = gemeo.executa(); });
    ctx.relatorio->informa(QStringLiteral("%1 linhas de problema; o gêmeo repete %2 instruções e lê %3 valores")
                               .arg(resultado.problemas.size())
                               .arg(gemeo.instrucoes())
                               .arg(celulas));
    // The generated faults are found, and no check failed or asked anything.
    if (resultado.problemas.isEmpty() || resultado.falhou || !inst.servicos.dialogos.caixas().isEmpty())
        bancada::falha(QStringLiteral("a execução das críticas não foi a esperada: %1")
                           .arg(inst.servicos.dialogos.textos().join(QStringLiteral(" | "))));
    ctx.relatorio->compara(QStringLiteral("críticas da geração"), ctx.escala, QStringLiteral("ExecutaCriticas"),
                           QStringLiteral("as mesmas instruções direto no SQLite"), par, 0);
}
