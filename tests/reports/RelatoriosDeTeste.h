#pragma once
// A body with the report definitions in its folder and the report control recorded, for the
// report dialogs' tests. The dialogs are driven as a user would: type the bimester, choose the
// destination and the copies, press "&Ok".
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "reports/frmRelAnexo1R.h"
#include "reports/frmRelatorios.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"
#include "support/RelatoriosGravados.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

class RelatoriosDeTeste : public JanelaDeTeste {
protected:
    // The statements' reports take their lines' styling from the layouts, as in the program.
    RelatoriosDeTeste() { comum::InstalaLinhasNosRelatorios(); }

    std::unique_ptr<RelatoriosGravados> gravados = std::make_unique<RelatoriosGravados>();

    // The body `codigo` in folder "ORG", bimester `bimestre` open, named `nome`.
    void abre(const QString& codigo, const QString& bimestre = QStringLiteral("201203"),
              const QString& nome = QStringLiteral("CÂMARA D'OESTE"))
    {
        abreBimestre(codigo, bimestre, QStringLiteral("ORG"));
        estado().NomeOrgao = nome;
    }
    // Only the calls are recorded: every run succeeds and nothing is rendered.
    void soGrava()
    {
        gravados.reset();  // puts the engine's factory back before the next one is installed
        gravados = std::make_unique<RelatoriosGravados>(RelatoriosGravados::Modo::SoGrava);
    }

    QString pastaOrgao() const { return programa.arquivo(QStringLiteral("ORG")); }
    QString arquivoOrgao(const QString& nome) const { return pastaOrgao() + u'/' + nome; }
    const QStringList& chamadas() const { return gravados->chamadas(); }

    void executa(const char* sql, const QList<plataforma::db::Valor>& v = {})
    {
        estado().BancoOrgao.executa(QString::fromUtf8(sql), v);
    }

    // A definition of our own in the body folder: the count of the table's rows that the
    // selection lets through, so that a test sees which rows a run read.
    void definicaoContagem(const QString& arquivo, const QStringList& tabelas)
    {
        QStringList nomes;
        for (const QString& t : tabelas) nomes << QStringLiteral("\"%1\": \"%1\"").arg(t);
        QString de = tabelas.first();
        for (int i = 1; i < tabelas.size(); ++i) de += QStringLiteral(" CROSS JOIN ") + tabelas.at(i);
        QFile f(arquivoOrgao(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(R"({"versao": 1, "titulo": "Contagem %1", "cabecalho": ["{for_orgao} - {for_periodo}"],
            "formulas": ["for_orgao", "for_periodo"], "tabelas": {%2},
            "consulta": "SELECT count(*) AS linhas FROM %3 WHERE {selecao}",
            "colunas": [{"campo": "linhas", "titulo": "Linhas", "formato": "inteiro"}]})")
                    .arg(arquivo, nomes.join(QStringLiteral(", ")), de)
                    .toUtf8());
    }

    // The annex report dialog as the menu leaves it: captioned with the key, shown.
    std::unique_ptr<frmRelatorios> dialogo(const QString& chave)
    {
        auto d = std::make_unique<frmRelatorios>();
        d->setWindowTitle(QStringLiteral("Relatório - ") + chave);
        d->show();
        return d;
    }

    // Types the bimester ("04/2012", "" to leave the box empty), picks the destination and the
    // copies and presses "&Ok".
    template <class Janela>
    void pede(Janela& j, const QString& bimestre, bool impressora = false, const QString& copias = QStringLiteral("1"))
    {
        const auto escreve = [](QLineEdit* caixa, const QString& texto) {
            caixa->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();  // what the box does on getting the focus
            caixa->clear();
            caixa->setCursorPosition(0);
            QTest::keyClicks(caixa, texto);
        };
        escreve(j.txtBimReferencia, QString(bimestre).remove(u'/'));
        clica(impressora ? j.optimpressora : j.opttela);
        escreve(j.txtCopias, copias);
        clica(j.cmdOk);
    }

    // The annex report `chave` of bimester 04/2012 on screen, as the text of its PDF.
    QString imprime(const char* chave)
    {
        auto j = dialogo(QString::fromUtf8(chave));
        pede(*j, QStringLiteral("04/2012"));
        EXPECT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
        return impressao.texto();
    }
    // Every text of `esperados` is in the report's text and none of `ausentes`.
    static void confere(const QString& t, std::initializer_list<const char*> esperados, std::initializer_list<const char*> ausentes)
    {
        for (const char* e : esperados) EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
        for (const char* a : ausentes) EXPECT_FALSE(t.contains(QString::fromUtf8(a))) << a << "\n" << t.toStdString();
    }
};
