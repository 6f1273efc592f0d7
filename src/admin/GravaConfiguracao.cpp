// Saving the configuration window: the body record and the open bimester's three persons.
#include "frmConfSistema.h"

#include "Comprovantes.h"
#include "frmConfSistema_Responsavel.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Menus.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <optional>

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Transacao;
using plataforma::db::Valor;

namespace {

Valor t(const QLineEdit* c) { return TrocaApostrofo(c->text()); }
Valor t(const QComboBox* c) { return TrocaApostrofo(c->currentText()); }
Valor digitos(const QLineEdit* c) { return SoNumeros(c->text()); }

// Inserts the row of `bim` or updates it: a bimester never gets a second row.
void gravaLinha(const plataforma::db::Banco& b, const QString& tabela, const QString& bim, const QStringList& colunas,
                const QList<Valor>& valores, const QStringList& soNaInclusao = {}, const QList<Valor>& valoresInclusao = {})
{
    if (b.consulta(QStringLiteral("SELECT BimReferencia FROM %1 WHERE BimReferencia = ?").arg(tabela), {bim}).eof()) {
        QStringList todas = QStringList{QStringLiteral("BimReferencia")} + colunas + soNaInclusao;
        QList<Valor> v = QList<Valor>{bim} + valores + valoresInclusao;
        QStringList marcas(todas.size(), QStringLiteral("?"));
        b.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabela, todas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                  v);
    } else {
        QStringList sets;
        for (const QString& c : colunas) sets << c + QStringLiteral(" = ?");
        b.executa(QStringLiteral("UPDATE %1 SET %2 WHERE BimReferencia = ?").arg(tabela, sets.join(QStringLiteral(", "))),
                  valores + QList<Valor>{bim});
    }
}
}  // namespace

bool frmConfSistema::GravaConfiguracao(bool comIntegracao)
{
    auto& e = estado();
    const auto& b = e.BancoOrgao;
    if (!ConfereComprovantes({txtArquivoComprovacaoREL, txtArquivoComprovacaoRGF})) return false;
    try {
        Transacao tr(b);
        const QList<Valor> orgao = {digitos(txtCGC), t(txtEndereco), t(txtComplemento), t(txtCEP),
                                    t(txtBairro),    t(txtCidade),   t(cmbUF),          chkBackup->isChecked()};
        if (b.consulta(QStringLiteral("SELECT * FROM tabChave")).eof())
            b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, CGC, Logradouro, "
                                     "Complemento, CEP, Bairro, Cidade, UF, backup) VALUES (?, '5.0', ?, ?, ?, ?, ?, ?, ?, ?)"),
                      QList<Valor>{txtCod->text()} + orgao);
        else
            b.executa(QStringLiteral("UPDATE tabChave SET CGC = ?, Logradouro = ?, Complemento = ?, CEP = ?, Bairro = ?, "
                                     "Cidade = ?, UF = ?, backup = ?"),
                      orgao);

        // The switch belongs to the same save: a save stopped half-way must not keep the
        // record without it, nor it without the record.
        if (comIntegracao) b.executa(QStringLiteral("UPDATE tabChave SET IntegradoSet = ?"), {chkSet->isChecked()});

        auto mov = b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE Situacao = 'ABERTO' "
                                             "OR Situacao = 'REABERTO' ORDER BY BimReferencia"));
        if (mov.eof()) {
            tr.confirma();
            return true;
        }
        const QString bim = mov.campo(0).paraTexto();
        gravaLinha(b, pessoaInformacao_->tabela(), bim, pessoaInformacao_->colunas(), pessoaInformacao_->valores());
        // The person who fills in also carries the receipts: their paths, and the files' bytes.
        gravaLinha(b, pessoaPreenchimento_->tabela(), bim,
                   pessoaPreenchimento_->colunas() +
                       QStringList{QStringLiteral("CaminhoArquivoComprovacaoRel"), QStringLiteral("CaminhoArquivoComprovacaoRgf")},
                   pessoaPreenchimento_->valores() +
                       QList<Valor>{txtArquivoComprovacaoREL->text(), txtArquivoComprovacaoRGF->text()},
                   {QStringLiteral("ArquivoComprovacaoRel"), QStringLiteral("ArquivoComprovacaoRgf")},
                   {QByteArray(), QByteArray()});
        if (!GravaComprovantes(b, bim, txtArquivoComprovacaoREL, txtArquivoComprovacaoRGF))
            return false;  // nothing of this save is kept
        gravaLinha(b, pessoaContabilidade_->tabela(), bim, pessoaContabilidade_->colunas(),
                   pessoaContabilidade_->valores());
        tr.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar dados de Configuração do Tuvo " EXERCICIO_ATUAL "."), ex);
        return false;
    }
}

void frmConfSistema::cmdAplicarConf_Click()
{
    if (!ConfiguracaoValida()) return;
    // Success is reported only for a save that took place.
    if (!GravaConfiguracao(true)) return;
    try {
        // The previous year's data is offered when the machine had no body before this one. The
        // body list registers a new body in the catalogue as soon as it is picked, before anything
        // is saved, so the body this window set up does not count.
        QStringList outros = OrgaosCadastrados();
        outros.removeAll(cadastradoAqui_);
        if (outros.isEmpty() &&
            servicos().dialogos().pergunta(
                QStringLiteral("O Programa Tuvo " EXERCICIO_ATUAL " foi configurado corretamente.\r\rÉ possível importar "
                               "dados digitados do exercício anterior \r\rDeseja importar os dados do exercício anterior?"),
                TituloComExercicio(), Icone::Nenhum))
            AbreModal(JanelaImportaAnoAnterior(), this, QStringLiteral("Importar dados do exercício anterior"));
        Mensagem(QStringLiteral("Configurações Salvas com Sucesso."));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar dados de Configuração do Tuvo 2010."), ex);
    }
}
