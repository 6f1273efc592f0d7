// The annex catalogue is the one table of what each annex is: the statement layouts and the
// report choice name the same windows, tables, help pages and report files it does, so a fact
// changed in one place and not in the other fails here rather than in a body's window.
#include "RelatoriosDeTeste.h"
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "core/CatalogoAnexos.h"
#include "reports/SelecaoRelatorios.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Tables a statement window keeps for itself, which the submission does not send: the
// partnerships' asset lines.
const QStringList TabelasSoDaJanela = {"tabAnexo39MovimentoAtivo"};

// Statement windows no menu or importer opens, so the catalogue lists them under no annex: the
// annex whose tables they write, and their own help context.
struct JanelaForaDoCatalogo {
    const char* janela;
    const char* anexo;
    int ajuda;
};
const JanelaForaDoCatalogo ForaDoCatalogo[] = {{"frmAnexo12mun", "12", 1200}};

const AnexoCatalogo* anexoDaJanela(const QString& janela)
{
    for (const JanelaForaDoCatalogo& f : ForaDoCatalogo)
        if (janela.compare(QLatin1String(f.janela), Qt::CaseInsensitive) == 0)
            for (const AnexoCatalogo& a : CatalogoAnexos())
                if (a.numero == QLatin1String(f.anexo)) {
                    EXPECT_FALSE(a.todasAsJanelas().contains(janela, Qt::CaseInsensitive)) << "já está no catálogo";
                    return &a;
                }
    const AnexoCatalogo* achado = nullptr;
    for (const AnexoCatalogo& a : CatalogoAnexos()) {
        if (!a.todasAsJanelas().contains(janela, Qt::CaseInsensitive)) continue;
        EXPECT_EQ(achado, nullptr) << janela.toStdString() << " é janela de dois anexos";
        achado = &a;
    }
    return achado;
}

TEST(CatalogoDeAnexos, CadaLeiauteDeDemonstrativoEhDoSeuAnexo)
{
    int lidos = 0;
    for (const QString& nome : comum::LeiauteDemonstrativo::nomes())
        for (const QString& variante : QStringList{QString()} + comum::LeiauteDemonstrativo::variantes(nome)) {
            SCOPED_TRACE((nome + u' ' + variante).toStdString());
            const comum::LeiauteDemonstrativo l = comum::LeiauteDemonstrativo::le(nome, variante);
            const AnexoCatalogo* a = anexoDaJanela(l.janela);
            ASSERT_NE(a, nullptr) << l.janela.toStdString() << " não é janela de nenhum anexo do catálogo";
            ++lidos;
            QStringList tabelas;
            for (const TabelaMovimento& t : a->movimento) tabelas << t.nome;
            EXPECT_NE(tabelas.contains(l.tabela, Qt::CaseInsensitive), TabelasSoDaJanela.contains(l.tabela))
                << l.tabela.toStdString() << ": tabela de movimento do Anexo " << a->numero.toStdString()
                << " só se não for só da janela";
            if (!l.catalogo.isEmpty()) {
                EXPECT_TRUE(a->catalogos.contains(l.catalogo, Qt::CaseInsensitive))
                    << l.catalogo.toStdString() << " não é catálogo do Anexo " << a->numero.toStdString();
            }
            int ajuda = a->contextoAjuda;
            for (const JanelaForaDoCatalogo& f : ForaDoCatalogo)
                if (l.janela.compare(QLatin1String(f.janela), Qt::CaseInsensitive) == 0) ajuda = f.ajuda;
            EXPECT_EQ(l.ajuda, ajuda) << "contexto de ajuda do Anexo " << a->numero.toStdString();
        }
    EXPECT_GT(lidos, 15);
}

class CatalogoDeRelatorios : public RelatoriosDeTeste {};

TEST_F(CatalogoDeRelatorios, CadaRelatorioDoCatalogoEhOferecidoEExiste)
{
    // Offered: the annex report dialog's files, and those the revenue report window prints in
    // each of its two models.
    QSet<QString> oferecidos;
    for (const RelatorioAnexo& r : RelatoriosAnexos()) {
        if (!r.arquivo.isEmpty()) oferecidos.insert(r.arquivo.toLower());
        if (r.leiaute)
            for (const QString& f : r.leiaute->todas()) oferecidos.insert(f.toLower());
    }
    soGrava();
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    for (const bool analitico : {true, false}) {
        frmRelAnexo1R j;
        j.show();
        (analitico ? j.OptAnalitico : j.OptSintetico)->setChecked(true);
        pede(j, QStringLiteral("03/2012"));
    }
    int receita = 0;
    for (const QString& c : chamadas())
        if (c.startsWith(QStringLiteral("arquivo: "))) {
            oferecidos.insert(QFileInfo(c.mid(9)).fileName().toLower());
            ++receita;
        }
    EXPECT_EQ(receita, 2) << chamadas().join(u'\n').toStdString();

    QSet<QString> naPasta;
    for (const QString& f : QDir(qEnvironmentVariable("TUVO_FONTE") + QStringLiteral("/data/reports"))
                                .entryList({QStringLiteral("*.rpt")}, QDir::Files))
        naPasta.insert(f.toLower());
    int listados = 0;
    for (const AnexoCatalogo& a : CatalogoAnexos())
        for (const EscolhaPorPerfil& e : a.relatorios)
            for (const QString& f : e.todas()) {
                ++listados;
                EXPECT_TRUE(oferecidos.contains(f.toLower())) << "Anexo " << a.numero.toStdString() << ": " << f.toStdString()
                                                              << " não é oferecido na escolha de relatórios";
                EXPECT_TRUE(naPasta.contains(f.toLower())) << "Anexo " << a.numero.toStdString() << ": " << f.toStdString()
                                                           << " não está em data/reports";
            }
    EXPECT_GT(listados, 30);
    for (const QString& f : oferecidos) EXPECT_TRUE(naPasta.contains(f)) << f.toStdString() << " não está em data/reports";
}

}  // namespace
