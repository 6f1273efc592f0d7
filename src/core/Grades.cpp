#include "Grades.h"

#include "EstadoTrabalho.h"
#include "Conversoes.h"
#include "Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>

using plataforma::ui::GradeNaoVinculada;

void FormataGrids(QWidget* janela)
{
    for (auto* g : janela->findChildren<GradeNaoVinculada*>()) g->aplicarAparenciaPadrao();
}

void CarregaDadosGrid(const QString& sql, MatrizGrade& matriz, GradeNaoVinculada* grade, const QList<QVariant>& valores)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QList<plataforma::db::Valor> parametros;
        for (const QVariant& v : valores) parametros.append(plataforma::db::Valor(v));
        auto rs = estado().BancoOrgao.consulta(sql, parametros);
        const int campos = rs.numeroCampos();
        const int linhas = rs.contaRegistros();
        matriz = MatrizGrade(campos, QList<QVariant>(linhas + 1));
        for (int r = 1; !rs.eof(); rs.proximo(), ++r)
            for (int f = 0; f < campos; ++f) matriz[f][r] = rs.campo(f).paraQVariant();
        if (grade) {
            grade->setItemCount(0);
            grade->setItemCount(linhas);
        }
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

QString TextoCelula(const plataforma::ui::BufferLinha& linha, int coluna)
{
    return TrocaApostrofo(linha.valor(coluna).toString());
}

bool FaltaPreencherCelulas(plataforma::ui::GradeNaoVinculada* grade, int primeira, int ultima)
{
    for (int c = primeira; c <= ultima; ++c) {
        if (TextoCampo(grade->valor(c)).trimmed().isEmpty()) {
            Mensagem(QStringLiteral("Preencha Todos os Campos."));
            grade->setFocus();
            return true;
        }
    }
    return false;
}
