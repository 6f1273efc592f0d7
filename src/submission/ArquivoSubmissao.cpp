// The second half of the build: export.mdb compacted, compressed into the submission file of
// the bimester, the file copied to the destination and, after a good copy, the receipt.
#include "GeracaoSubmissao.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/base/Caminhos.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>

void GeracaoSubmissao::geraArquivo()
{
    const auto& e = estado();
    const QString exportacao = CaminhoPrograma(e.PastaDados + QStringLiteral("export.mdb"));
    // The compacted copy takes export.mdb's place by rename: export.mdb is never missing.
    plataforma::db::Banco::abre(exportacao).compactaNoLugar(CaminhoPrograma(e.PastaDados + QStringLiteral("export2.mdb")));

    painel_.mostraCompressao(true);
    painel_.status(QStringLiteral("Compactando banco de dados..."));
    QApplication::changeOverrideCursor(Qt::BusyCursor);
    // The bimester's previous file stays in place until the new one is complete: the
    // compression writes a temporary file and renames it over the old one.
    const QString arquivo = CaminhoPrograma(e.PastaDados + NomeArquivo());
    comprime(exportacao, arquivo);

    plataforma::servicos().dialogos().mensagem(
        QStringLiteral("O sistema agora vai fazer a cópia do banco de dados de exportação. Clique em OK"), TituloPrograma(),
        plataforma::Icone::Informacao);
    painel_.mostraCompressao(false);
    const QString destino = painel_.destino();
    painel_.status(QStringLiteral("Copiando para ") + destino + QStringLiteral("..."));
    // A copy refused or cancelled, or an older file of that name the user chose to keep at
    // the destination, is a failed copy: no receipt for a file that is not there. The file is
    // copied under its own name into the folder: a folder that is gone (a disk taken out)
    // fails the copy instead of receiving a file named after it.
    if (CopiaArquivo(arquivo, plataforma::juntaCaminho(destino, NomeArquivo()))) {
        painel_.arquivoCopiado();
        // The file is made and copied whatever happens to its receipt: the status says which.
        if (GeraResumo())
            painel_.status(QStringLiteral("Informações gravadas com sucesso."));
        else
            painel_.status(StatusReciboFalhou(destino));
    } else {
        painel_.status(
            QStringLiteral("Problemas na Geração de Disquete. Tente novamente, de preferência com outro Disquete"));
    }
}

QString GeracaoSubmissao::StatusReciboFalhou(const QString& destino)
{
    return QStringLiteral("O arquivo %1 foi gravado em %2, mas o recibo não foi gerado. Clique em \"Recibo\" para "
                          "gerá-lo novamente.")
        .arg(NomeArquivo(), destino);
}
