// An Anexo 03 file laid out as its layout says (line codes in a four-character field, filled
// with blanks) imported through the import window: the Anexo 03 window shows each amount on
// its line and month, and the submission check finds nothing to refuse. Imported codes once
// kept their blanks, so the window showed zeros and the check listed rows no window could
// remove.
#include "annexes/statements/frmAnexo03.h"
#include "import/ImportacaoDeTeste.h"
#include "import/frmImpAnexoGenerico.h"
#include "submission/Criticas.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QPushButton>

namespace {

class ImportacaoAnexo03 : public ImportacaoDeTeste {
protected:
    static QByteArray linha03(const char* campo, const char* periodo, qint64 centavosValor)
    {
        return linha(160, {{1, QStringLiteral("1")},
                           {3, QString::fromLatin1(campo).leftJustified(4, u' ')},
                           {7, QString::fromLatin1(periodo)},
                           {26, centavos(centavosValor)}});
    }
    // The cell of line `campo` under the column headed `mes` ("05/2012"), as the window shows it.
    static QString celula(frmAnexo03& f, const QString& campo, const QString& mes)
    {
        teste::DirigeGrade g(f.grid);
        int coluna = 0;
        for (int c = 1; c <= f.grid->numeroColunas() && !coluna; ++c)
            if (f.grid->definicaoColuna(c).titulo == mes) coluna = c;
        for (int r = 1; r <= f.grid->itemCount(); ++r)
            if (g.textoExibido(r, 1) == campo) return g.textoExibido(r, coluna);
        return QStringLiteral("(sem a linha %1)").arg(campo);
    }
};

TEST_F(ImportacaoAnexo03, ArquivoDoLeiauteApareceNaJanelaEPassaNaCritica)
{
    // Bimester 03 of 2012: May and June are its months; March lies among the twelve before.
    const QString caminho = arquivo(cabecalho(3), {linha03("1", "032012", 700), linha03("11", "032012", 700),
                                                   linha03("111", "032012", 700), linha03("3", "032012", 700),
                                                   linha03("1", "052012", 50000), linha03("11", "052012", 50000),
                                                   linha03("111", "052012", 50000), linha03("3", "052012", 50000),
                                                   linha03("1", "062012", 12345), linha03("11", "062012", 12345),
                                                   linha03("111", "062012", 12345), linha03("3", "062012", 12345),
                                                   linha03("111", "TOT03", 62345)});
    {
        frmImpAnexoGenerico j;
        j.setAnexo(QStringLiteral("3"));
        j.show();
        dialogos.escolhe(caminho);
        clica(j.cmdAbrir);
        clica(j.cmdOk);
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, AnoMes FROM tabAnexo03Movimento WHERE Campo = '111' ORDER BY AnoMes")),
              (QStringList{"111|032012", "111|052012", "111|062012", "111|TOT03"}));

    const auto semProblemas = [] {
        Criticas c;
        c.Critica03();
        QStringList r;
        for (const LinhaProblema& p : c.resultado().problemas) r << p.anexo + u'|' + p.descricao;
        return r;
    };
    EXPECT_EQ(semProblemas(), QStringList{});

    frmAnexo03 f;
    f.show();
    EXPECT_EQ(celula(f, QStringLiteral("111"), QStringLiteral("03/2012")), QStringLiteral("7,00"));
    EXPECT_EQ(celula(f, QStringLiteral("111"), QStringLiteral("05/2012")), QStringLiteral("500,00"));
    EXPECT_EQ(celula(f, QStringLiteral("111"), QStringLiteral("06/2012")), QStringLiteral("123,45"));
    EXPECT_EQ(celula(f, QStringLiteral("1"), QStringLiteral("06/2012")), QStringLiteral("123,45"));
    f.close();

    EXPECT_EQ(semProblemas(), QStringList{});
}

}  // namespace
