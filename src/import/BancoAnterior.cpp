/*
 * Finds the previous year's database of the open body, opens it and checks whose it is. The
 * profile given at construction holds the folder, texts and choices that differ between windows.
 * The lookup or the chooser leaves a path in `caminho`, AbreBanco2005 opens that path into
 * `dbColeta2005`, and ConfereOrgao queries it, so the calls must follow that order. Refusals are
 * shown to the user here, and the bool tells the window whether to go on.
 */
#include "BancoAnterior.h"

#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/base/Caminhos.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"

#include <QDir>
#include <QFileInfo>

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Banco;

namespace {
// Where each window looked for the previous installation.
const QString PastaTuvo2009 = QStringLiteral("c:\\Arquivos de programas\\Tuvo 2009");
const QString PastaTuvo2010 = QStringLiteral("c:\\Arquivos de programas\\Tuvo 2010");
const QString NomeBanco = QStringLiteral("Tuvo.mdb");

void caixaSimples(const QString& texto) { servicos().dialogos().mensagem(texto, TituloPrograma(), Icone::Nenhum); }
}  // namespace

PerfilBancoAnterior PerfilImportacaoVeiculos()
{
    // The fields are filled by position, so the two bools must keep their order: here a body
    // missing from the catalogue keeps its code, and a cancelled choice closes the window. The
    // empty last text lets lookup errors reach the caller.
    return {PastaTuvo2009,
            QStringLiteral("O Banco de Dados do Tuvo 2009 não está na pasta padrão"),
            QStringLiteral("Selecione a localização do banco de dados do Tuvo 2009."),
            QStringLiteral("Selecionar Banco de Dados do Tuvo 2010"),
            false,
            true,
            {}};
}

PerfilBancoAnterior PerfilConfiguracao()
{
    return {PastaTuvo2010,
            QStringLiteral("O Banco de Dados do Tuvo 2010 não está na pasta padrão"),
            QStringLiteral("Selecione a localização do banco de dados do Tuvo 2009."),
            QStringLiteral("Selecionar Banco de Dados do Tuvo " EXERCICIO_ATUAL),
            true,
            false,
            QStringLiteral("Erro ao verificar Pasta padrão do Tuvo 2009.")};
}

BancoAnterior::BancoAnterior(PerfilBancoAnterior perfil) : perfil_(std::move(perfil)) {}

// False covers both a file found in the default folder and a lookup given up because the catalogue
// does not hold exactly one row for the body; `caminho` is set only in the first case.
bool BancoAnterior::localiza()
{
    auto& e = estado();
    auto rs = e.BancoCadastro.consulta(QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad WHERE Codigo_Lrf = ?"),
                                       {e.CodigoOrgao});
    if (rs.eof()) {
        if (perfil_.esvaziaCodigoSemCadastro) e.CodigoOrgao.clear();
        return false;
    }
    if (rs.contaRegistros() != 1) return false;
    // The default folder is written as the program was first installed ("c:\..."); where it
    // does exist the path is found without regard to letter case.
    // A folder name that is not a plain one is not looked for there: the user chooses the file.
    const QString pasta = rs.campo(0).paraTexto().trimmed();
    const QString padrao = perfil_.pastaPadrao + u'\\' + pasta + u'\\' + NomeBanco;
    // Set before the test because the box below shows the path that was tried.
    caminho = plataforma::resolveCaminho(QString(padrao).replace(u'\\', u'/'));
    if (plataforma::NomeDePastaValido(pasta) && QFileInfo(caminho).isFile()) return false;
    caixaSimples(perfil_.primeiraLinha + QStringLiteral("\r\n'") + QDir::toNativeSeparators(caminho) +
                 QStringLiteral("'.\r\n") + perfil_.ultimaLinha);
    // Emptied so that a cancelled chooser leaves no path, which is how LocalizaBancoAnterior
    // recognises the cancellation.
    caminho.clear();
    SelecionaBancoAnterior();
    return true;
}

bool BancoAnterior::LocalizaBancoAnterior()
{
    bool escolheu = false;
    if (perfil_.erroLocalizacao.isEmpty()) {
        escolheu = localiza();
    } else {
        try {
            escolheu = localiza();
        } catch (const std::exception& ex) {
            // The error ends here with `escolheu` still false, so the window stays open.
            MensagemErro(perfil_.erroLocalizacao, ex);
        }
    }
    return !(perfil_.fechaSemCaminho && escolheu && caminho.isEmpty());
}

void BancoAnterior::SelecionaBancoAnterior()
{
    // A cancelled choice gives nothing and changes nothing.
    const QString escolhido = servicos().dialogos().abreArquivo(
        perfil_.tituloDialogo, QStringLiteral("Banco de Dados do Access (*.mdb)"), QDir::rootPath());
    if (!escolhido.isEmpty()) caminho = QFileInfo(escolhido).absoluteFilePath();
}

bool BancoAnterior::AbreBanco2005()
{
    try {
        dbColeta2005 = Banco::abreSomenteLeitura(caminho);
        return true;
    } catch (const plataforma::db::ErroBanco& ex) {
        // Only database errors become a box and False; another exception goes up to the caller.
        caixaSimples(ex.descricao());
        return false;
    }
}

bool BancoAnterior::ConfereOrgao() const
{
    auto rs = dbColeta2005.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"));
    if (rs.eof()) {
        caixaSimples(QStringLiteral("Não foi possível identificar o órgão no banco de dados!"));
        return false;
    }
    // Only the first record counts.
    if (rs.campo(0).paraTexto() != estado().CodigoOrgao) {
        caixaSimples(QStringLiteral("O banco de dados selecionado não pertence ao órgão atual."));
        return false;
    }
    return true;
}
