/*
 * Filters what is typed into payroll grid cells, turns CPFs between bare and masked form, and
 * looks up codes in their tables. TeclasDaFolha picks a key filter by the column under the cursor;
 * SoDigitosNaCelula and ConfereCodigo then rewrite the cells from what was entered, and
 * CpfGuardado takes the mask off again for storage. A key is dropped by setting it to 0, so
 * several filters can run one after another on the same variable.
 */
#include "CelulasFolha.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/GradeTabela.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/frmConsultaGeral.h"

void TeclaCpf(int& tecla)
{
    if (tecla == 8 || tecla == 13 || (tecla >= '0' && tecla <= '9')) return;
    tecla = 0;
}

void SoDigitosNaCelula(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    const QString texto = TextoCampo(grade->valor(coluna));
    QString digitos;
    for (const QChar ch : texto)
        if (ch >= u'0' && ch <= u'9') digitos += ch;
    // Written back only when something was dropped: "123.456.789-01" becomes "12345678901", while
    // a cell of bare digits is not touched.
    if (digitos != texto) grade->setValor(coluna, digitos);
}

QString CpfGuardado(const QString& celula)
{
    // Fourteen characters are eleven digits plus two points and a hyphen. When the formatter gives
    // nothing back, the cell's own text is kept.
    if (celula.size() != 14) return celula;
    const QString digitos = FormataCpfCnpj(celula, false);
    return digitos.isEmpty() ? celula : digitos;
}

// The argument is pasted into the SQL text at each %1, so it must be a column expression, not a
// value. A stored 12345678901 comes out as 123.456.789-01.
QString CpfComMascaraSql(const QString& c)
{
    return QStringLiteral("CASE WHEN length(%1) = 11 AND %1 NOT GLOB '*[^0-9]*' THEN substr(%1, 1, 3) || '.' || "
                          "substr(%1, 4, 3) || '.' || substr(%1, 7, 3) || '-' || substr(%1, 10, 2) ELSE %1 END")
        .arg(c);
}

void TeclaDataDigitada(plataforma::ui::GradeNaoVinculada* grade, int& tecla)
{
    // Backspace leaves before the bar is considered; otherwise deleting back to two characters
    // would put the "/" straight back.
    if (tecla == 8) return;
    BloqueiaApostrofo(tecla);
    TeclaNumero(tecla);
    const int c = grade->coluna();
    const QString barra = IncluiBarraData(TextoCampo(grade->valor(c)));
    if (!barra.isEmpty()) grade->setValor(c, barra);
}

bool ConfereCodigo(const ContextoOrgao& contexto, plataforma::ui::GradeNaoVinculada* grade, int coluna, const QString& sql,
                   const QList<plataforma::db::Valor>& valores, const QString& aviso, const QList<int>& destinos,
                   const QString& erro)
{
    plataforma::ui::Ampulheta a;
    try {
        auto rs = contexto.BancoOrgao.consulta(sql, valores);
        if (rs.eof()) {
            Mensagem(aviso);
            for (int c : destinos) grade->setValor(c, QString());
            grade->setColuna(coluna);
            grade->setFocus();
            return false;
        }
        // The query must select at least one field for each destination, in the same order.
        for (int i = 0; i < destinos.size(); ++i) grade->setValor(destinos[i], rs.campo(i).paraTexto());
    } catch (const std::exception& ex) {
        // A failed query is reported and the function still returns true: only a code known to be
        // missing is refused.
        MensagemErro(erro, ex);
    }
    return true;
}

std::optional<Escolhido> EscolheNaConsulta(QWidget* pai, const QString& tabela, const QString& titulo, const QString& bimestre)
{
    frmConsultaGeral consulta(pai);
    consulta.tabela = tabela;
    consulta.bimestre = bimestre;
    consulta.setWindowTitle(titulo);
    consulta.exec();
    if (consulta.selecionado.isEmpty()) return std::nullopt;
    return Escolhido{consulta.codigo, consulta.descricao, consulta.selecionado};
}

std::function<void(int&)> TeclasDaFolha(plataforma::ui::GradeNaoVinculada* grade,
                                        const QList<std::pair<int, TeclasDaCelula>>& colunas)
{
    // The handler keeps the bare grid pointer, so the grid must outlive it; the column list is
    // copied.
    return [grade, colunas](int& tecla) {
        if (tecla == 8) return;
        const int atual = grade->coluna();
        for (const auto& [coluna, filtro] : colunas) {
            if (coluna != atual) continue;
            switch (filtro) {
            case TeclasDaCelula::Cpf: TeclaCpf(tecla); return;
            case TeclasDaCelula::Numero: TeclaNumero(tecla); return;
            case TeclasDaCelula::Data: TeclaData(tecla); return;
            case TeclasDaCelula::DataDigitada: TeclaDataDigitada(grade, tecla); return;
            }
        }
        BloqueiaApostrofo(tecla);
    };
}

void FormataGradeDaFolha(GradeTabela& folha, int colunasFixas)
{
    folha.defineColunas();
    DefineEstilos(folha.grade(), {"Cinza", "Amarelo"});
    folha.grade()->setColunasFixas(colunasFixas);
}
