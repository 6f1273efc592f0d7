// Every statement layout built into the program, in every variant: it reads, and it fits the
// body database (its tables and columns), the catalogue's rows, and the report definitions
// that print the statement with the layout's lines.
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "platform/report/DefinicaoRelatorio.h"
#include "support/OrgaoDeTeste.h"

#include <QDir>
#include <QMap>

using comum::LeiauteDemonstrativo;

namespace {

class Leiautes : public OrgaoDeTeste {};

// Layouts whose lines no report prints: the partnerships' balance lines are kept for their
// window alone (the Anexo 39 report prints the expenses); the Anexo 12 reports print the lines
// of the body's catalogue, its blocks by their kind, and none prints the older semester layout.
const QStringList SemRelatorio = {"anexo39", "anexo12", "anexo12mun"};

TEST_F(Leiautes, CadaLeiauteCabeNoBancoNoCatalogoENoRelatorio)
{
    abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString fonte = qEnvironmentVariable("TUVO_FONTE");
    QStringList arquivos = QDir(fonte + QStringLiteral("/data/statements")).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (QString& a : arquivos) a.chop(5);
    const QStringList nomes = LeiauteDemonstrativo::nomes();
    ASSERT_FALSE(nomes.isEmpty());
    EXPECT_EQ(nomes, arquivos) << "todo leiaute de data/statements vai para o programa";

    // The definitions that take their lines from a layout, by layout and variant.
    QMap<QPair<QString, QString>, QList<plataforma::relatorio::DefinicaoRelatorio>> relatorios;
    const QDir pastaRelatorios(fonte + QStringLiteral("/data/reports"));
    for (const QString& rpt : pastaRelatorios.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        const auto d = plataforma::relatorio::DefinicaoRelatorio::le(pastaRelatorios.filePath(rpt));
        if (d.linhasDe.leiaute.isEmpty()) continue;
        EXPECT_TRUE(nomes.contains(d.linhasDe.leiaute)) << rpt.toStdString();
        relatorios[{d.linhasDe.leiaute, d.linhasDe.variante}] << d;
    }

    const auto& banco = estado().BancoOrgao;
    for (const QString& nome : nomes)
        for (const QString& variante : QStringList{QString()} + LeiauteDemonstrativo::variantes(nome)) {
            SCOPED_TRACE((nome + u' ' + variante).toStdString());
            LeiauteDemonstrativo l;
            try {
                l = LeiauteDemonstrativo::le(nome, variante);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            const QStringList colunas = banco.colunas(l.tabela);
            QStringList usadas{QStringLiteral("BimReferencia"), QStringLiteral("Campo")};
            for (const comum::ColunaLeiaute& c : l.colunas)
                if (!c.campo.isEmpty()) usadas << c.campo;
            usadas << l.gravacao.constantes.keys();
            for (const QString& c : usadas) EXPECT_TRUE(colunas.contains(c, Qt::CaseInsensitive)) << l.tabela.toStdString() << "." << c.toStdString();
            // A share stored in a REAL column is written as a plain number, money as money.
            for (const comum::ColunaLeiaute& c : l.colunas) {
                if (c.campo.isEmpty()) continue;
                auto rs = banco.consulta(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                                         {l.tabela, c.campo});
                if (!rs.eof()) EXPECT_EQ(rs.campo(0).paraTexto().toUpper() == u"REAL", c.real) << c.campo.toStdString();
            }

            if (!l.catalogo.isEmpty()) {
                QMap<int, QPair<QString, qint64>> catalogo;
                const bool comTipo = banco.colunas(l.catalogo).contains(QStringLiteral("TipoCampo"), Qt::CaseInsensitive);
                for (auto rs = banco.consulta(QStringLiteral("SELECT Campo, Descricao%1 FROM %2")
                                                  .arg(comTipo ? QStringLiteral(", TipoCampo") : QString(), l.catalogo));
                     !rs.eof(); rs.proximo())
                    catalogo.insert(int(rs.campo(0).paraInteiro()),
                                    {rs.campo(1).paraTexto(), comTipo ? rs.campo(2).paraInteiro() : -1});
                for (const comum::LinhaLeiaute& linha : l.linhas) {
                    if (!linha.grava) continue;
                    ASSERT_TRUE(catalogo.contains(linha.campo)) << "linha " << linha.campo << " fora do catálogo";
                    if (linha.doCatalogo) EXPECT_FALSE(catalogo.value(linha.campo).first.trimmed().isEmpty()) << linha.campo;
                    if (l.confereSecao != LeiauteDemonstrativo::ConfereSecao::Nao)
                        EXPECT_EQ(catalogo.value(linha.campo).second, linha.secao) << linha.campo;
                }
            }

            const auto definicoes = relatorios.value({nome, variante});
            if (SemRelatorio.contains(nome)) EXPECT_TRUE(definicoes.isEmpty()) << "leiaute só da janela, mas impresso";
            else EXPECT_FALSE(definicoes.isEmpty()) << "nenhum relatório imprime este leiaute";
            for (const auto& d : definicoes) EXPECT_TRUE(d.tabelas.contains(l.tabela.toLower())) << d.titulo.toStdString();
        }
}

}  // namespace
