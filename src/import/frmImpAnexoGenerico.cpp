/*
 * Serves a whole set of annexes with one window by turning Tag into the answers an import needs:
 * header test, refusal text, layout and closing steps. CriticaAnexo compares the header with the
 * word built from Tag, and aposImportacao closes the window according to the outcome. Tag has to
 * be set first, since these answers read it when they are called.
 */
#include "frmImpAnexoGenerico.h"

#include "ArquivoImportacao.h"
#include "ConversaoCampos.h"
#include "ExecucaoImportacao.h"
#include "JanelasDoAnexo.h"
#include "Layout.h"
#include "core/CatalogoAnexos.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/servicos/Servicos.h"

using plataforma::Icone;
using plataforma::servicos;

namespace {
// The annexes whose header the kind test reads.
bool temTesteDeTipo(int tag)
{
    // The numbers left out, such as 13, 14 or 41, make CriticaAnexo accept a header without
    // reading it.
    return (tag >= 3 && tag <= 12) || (tag >= 15 && tag <= 22) || tag == 24 || tag == 26 || (tag >= 28 && tag <= 40) ||
           tag == 42;
}

QString palavraDoAnexo(int tag) { return QStringLiteral("ANEXO%1").arg(tag, 2, 10, QLatin1Char('0')); }
}  // namespace

frmImpAnexoGenerico::frmImpAnexoGenerico(QWidget* pai) : JanelaImportacao(pai)
{
    setObjectName(QStringLiteral("frmImpAnexoGenerico"));
    setWindowTitle(QStringLiteral("Importação de dados Anexo "));
}

QString frmImpAnexoGenerico::tituloDialogo() const
{
    return QStringLiteral("Localizar arquivo de dados de Despesa por Função");
}

bool frmImpAnexoGenerico::CriticaAnexo() const
{
    if (!temTesteDeTipo(Tag)) return true;
    // mid counts from zero, so index 1 is the second character. Ten characters are taken but the
    // word has seven: for Tag 7 the trimmed text must equal "ANEXO07".
    return importacao::Apara(cabecalho().mid(1, 10)) == palavraDoAnexo(Tag);
}

bool frmImpAnexoGenerico::tipoConfere(const QString&) const { return CriticaAnexo(); }

QString frmImpAnexoGenerico::recusaTipo() const
{
    return Tag < 10 ? QStringLiteral("O Arquivo selecionado não contém dados do Anexo 0%1.").arg(Tag)
                    : QStringLiteral("O Arquivo selecionado não contém dados do Anexo %1.").arg(Tag);
}

const importacao::LayoutImportacao* frmImpAnexoGenerico::layoutDaExecucao() { return importacao::LayoutDoAnexo(Tag); }

QString frmImpAnexoGenerico::mensagemSemDados() const { return importacao::MensagemSemDados(Tag); }

QStringList frmImpAnexoGenerico::janelasDoAnexo() const
{
    const importacao::LayoutImportacao* l = importacao::LayoutDoAnexo(Tag);
    // An annex without a layout gives an empty list instead of a null access.
    return l ? l->janelas : QStringList();
}

void frmImpAnexoGenerico::aposImportacao(importacao::Desfecho desfecho, bool)
{
    if (desfecho != importacao::Desfecho::Sucesso) {
        done(QDialog::Rejected);
        return;
    }
    servicos().dialogos().mensagem(QStringLiteral("Importação efetuada com sucesso."), TituloPrograma(),
                                   Icone::Informacao);
    if (Tag == 11 || Tag == 12) {
        // The window of the annex's layout for this body.
        QString nome;
        try {
            nome = AnexoDoCatalogo(Tag)->janelas.first().para(PerfilOrgao::atual());
        } catch (const std::exception& ex) {
            // The import has already succeeded here, so failing to find the window's name still
            // ends as Accepted.
            MensagemErro(QStringLiteral("Erro ao tentar abrir formulário."), ex);
            done(QDialog::Accepted);
            return;
        }
        const QString descricao = Tag == 12 ? QStringLiteral("Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde")
                                            : QStringLiteral("Anexo 11 - Dem. das Receitas e Despesas c/ MDE");
        // The parent is read before this dialog closes, and the annex window then opens on it, not
        // on the dialog.
        QWidget* principal = parentWidget();
        done(QDialog::Accepted);
        AbreNaoModal(nome, principal, descricao);
    }
}
