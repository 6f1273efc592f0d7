/*
 * Fills the shared work state from the body database: the open bimester first, then a 0/1 flag for
 * each annex in the body's menu. CarregaAnexosBimestre reads the BimestreAtual that
 * CarregaPeriodoAtual writes, so the period has to be loaded first. Both end a failure in an error
 * box and return normally, so a caller sees the outcome only in estado().
 */
#include "AnexosObrigatorios.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/db/ErroBanco.h"

using plataforma::db::ErroBanco;

void CarregaPeriodoAtual()
{
    auto& e = estado();
    try {
        // A code is YYYYBB, so text order is time order and the first row is the earliest open
        // bimester; later rows are not read.
        auto rs = e.BancoOrgao.consulta(QStringLiteral(
            "SELECT * FROM tabControleMovimento WHERE Situacao <> 'FECHADO' ORDER BY BimReferencia ASC"));
        if (rs.eof()) {
            e.BimestreAtual.clear();
            e.BimReferencia.clear();
            return;
        }
        const QString armazenado = rs.campo(QStringLiteral("BimReferencia")).paraTexto();
        e.BimReferencia = armazenado.trimmed();
        // Takes the two digits after the year: "201203" gives "03".
        e.BimestreAtual = armazenado.mid(4, 2);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Consultar Periodos."), ex);
    }
}

void CarregaAnexosBimestre()
{
    auto& e = estado();
    e.AnexosObrigatorios.fill(0);
    try {
        auto orgao = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabOrgaos WHERE Codigo = ?"),
                                           {e.CodigoOrgao.trimmed()});
        if (orgao.eof()) throw ErroBanco(ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."));
        auto menu = e.BancoOrgao.consulta(
            QStringLiteral("SELECT * FROM tabMenu WHERE TipoMenu = ? ORDER BY TipoMenu, Anexo"),
            {orgao.campo(QStringLiteral("TipoMenu")).paraTexto().trimmed()});
        if (menu.eof()) throw ErroBanco(ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."));
        // Going through toInt drops the leading zero, so "03" becomes "3" and is looked for as one
        // character in the row's list of bimesters.
        const QString digito = QString::number(e.BimestreAtual.trimmed().toInt());
        for (; !menu.eof(); menu.proximo()) {
            const auto& anexo = menu.campo(QStringLiteral("Anexo"));
            const QString prefixo = anexo.paraTexto().left(2);
            bool ok = prefixo.size() == 2 && prefixo[0].isDigit() && prefixo[1].isDigit();
            const int indice = ok ? prefixo.toInt() : -1;
            // The first two characters of Anexo are the array index, so only "00" to "44" may
            // pass.
            if (anexo.ehNulo() || !ok || indice > 44)
                throw ErroBanco(9, QStringLiteral("Subscrito fora do intervalo: Anexo '%1'.").arg(anexo.paraTexto()),
                                QStringLiteral("Tuvo"));
            const auto& bimestre = menu.campo(QStringLiteral("bimestre"));
            e.AnexosObrigatorios[indice] =
                !bimestre.ehNulo() && bimestre.paraTexto().contains(digito, Qt::CaseInsensitive) ? 1 : 0;
        }
        // Set last, so the name changes only when every menu row was read.
        e.NomeOrgao = orgao.campo(QStringLiteral("descricao")).paraTexto();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Carregar Anexos."), ex);
    }
}
