#pragma once
// A small revenue chart with both spheres, nested total lines, an empty total line and a
// deduction, and the steps of picking a code or a source in the searches.
#include "OrcamentoDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/DialogoBusca.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QLineEdit>
#include <QPushButton>

class ReceitaDeTeste : public OrcamentoDeTeste {
protected:
    void plano()
    {
        executa({"DELETE FROM tabReceitaCodigoNovo",
                 "INSERT INTO tabReceitaCodigoNovo (codigo, competencia, IndRecebeMovimento, Descricao, descricao_lrf, "
                 "grupo_stn) VALUES "
                 "('10000000', 'EM', 0, 'RECEITAS CORRENTES', 'RC', '1'), "
                 "('11000000', 'EM', 0, 'RECEITA TRIBUTÁRIA', 'RT', '11'), "
                 "('11120200', 'M', 1, 'IPTU', 'IPTU LRF', NULL), "
                 "('11130200', 'E', 1, 'ICMS', 'ICMS LRF', NULL), "
                 "('11130500', 'M', 1, 'ISS', 'ISS LRF', NULL), "
                 "('17000000', 'EM', 0, 'TRANSFERÊNCIAS', 'TR', '17'), "
                 "('17210102', 'EM', 1, 'FPM', 'FPM LRF', NULL), "
                 "('19990000', 'EM', 0, 'SEM GRUPO', 'SG', ''), "
                 "('90000000', 'EM', 0, 'DEDUÇÕES', 'DED', '9'), "
                 "('91113050', 'M', 1, 'Restituição do ISS', 'REST LRF', NULL)"});
    }

    QStringList gravadas(const char* bim)
    {
        return linhas(QStringLiteral("SELECT Codigo_tabReceitaCodigo, FonteRecursos, ValorPrevistoInicial, "
                                     "ValorPrevistoAtualizado, ValorRealizadoBimestre, ValorRealizadoExercicio "
                                     "FROM tabReceitaMovimento WHERE BimReferencia = '%1' "
                                     "ORDER BY Codigo_tabReceitaCodigo, FonteRecursos")
                          .arg(QLatin1String(bim)));
    }

    // Clicks the cell button of column 1 (code) or 2 (source) of the current row and, in the
    // search that opens, looks the text up and takes the first row found.
    static void busca(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna, const QString& texto)
    {
        teste::DirigeGrade g(grade);
        g.clicar(linha, coluna);
        auto m = aoAbrirModal([texto](QWidget* w) {
            auto* d = qobject_cast<DialogoBusca*>(w);
            ASSERT_TRUE(d);
            // The code search filters by code in its first box; the source search too.
            auto* caixa = d->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
            ASSERT_TRUE(caixa);
            digita(caixa, texto);
            clica(d->cmdConsultar);
            ASSERT_GE(d->grade->itemCount(), 1);
            d->grade->setLinha(1);
            clica(d->cmdOk);
        });
        g.clicarBotao();
    }
};
