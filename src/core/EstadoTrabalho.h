#pragma once
// The process-wide working state: open databases, current body, open bimester, logged-in
// user, annexes due and the hand-back values of the lookup dialogs. One instance, reached
// through estado(); tests start each case from a fresh one (EstadoTrabalho::reinicia).
#include "PerfilOrgao.h"
#include "platform/db/Banco.h"

#include <QHash>
#include <QString>
#include <array>

// The exercise year this build is made for, and the one before it.
#define EXERCICIO_ATUAL "2012"
#define EXERCICIO_ANTERIOR "2011"

struct EstadoTrabalho {
    QString PastaPrograma;  // the folder that holds the program file

    plataforma::db::Banco BancoCadastro;  // data.mdb of the program folder
    plataforma::db::Banco BancoOrgao;     // the current body's database

    QString NomeBanco;   // "Tuvo.mdb"
    QString PastaDados;  // "\" + trimmed folder name + "\"
    QString PastaOrgao;  // the folder name as stored in OrgaosCad.pasta_dados
    QString CodigoOrgao;
    QString NomeOrgao;
    QString BimReferencia;  // YYYYBB, empty when no bimester is open
    QString BimestreAtual;  // characters 5 and 6 of BimReferencia
    QString UsuarioAtual;
    bool PrimeiraExecucao = false;
    std::array<short, 45> AnexosObrigatorios{};
    QString MensagemValidacao;
    QString ComandoSQL;
    QString RevisaoBanco;
    QString ResultadoBusca1, ResultadoBusca2, ResultadoBusca3, ResultadoBusca4;
    bool BuscaConfirmada = false;
    QString ChaveSelecionada;
    QString CodigoUsuarioEdicao;
    // The programme last clicked in the programme registry: projects added after the window
    // is opened again go to it.
    QString ProgramaSelecionado;
    QString ArquivoAjuda;  // the help file MostraAjuda opens
    // Record fields the generic importer keeps from one run to the next while the program
    // runs (the Anexo 26 account number its existence test reads), by annex and field.
    QHash<QString, QString> CamposImportacao;
    bool InicioConcluido = false;  // Main has reached its last step (shows the main window)
    // The tax authority's invoice service: a build setting, empty when none is configured.
    QString EnderecoNotaFiscal = QStringLiteral(TUVO_ENDERECO_SEFAZ);

    // Throws away the current state and starts a fresh one.
    static void reinicia();
};

EstadoTrabalho& estado();

// What a window works on, taken from the working state when it opens: the body's database,
// the body, the open bimester and the body's profile (its kind and the annexes due, read then).
// A window keeps its own copy, so a body or bimester changed meanwhile never redirects what it
// reads and writes; shared routines that a window calls take it instead of reading the live
// state. Rules that depend on the body's kind ask Perfil, never the body code or the state.
struct ContextoOrgao {
    plataforma::db::Banco BancoOrgao;
    QString CodigoOrgao;
    QString BimReferencia;
    PerfilOrgao Perfil;

    static ContextoOrgao atual();
};

// Opens program folder + PastaDados + NomeBanco as BancoOrgao, and brings the body folder's
// report definitions up to the template's. No trap: a failure to open reaches the caller's
// error handling.
void AbreBancoOrgao();
// A path inside the program folder, written with "\" as the Parts write it ("\data\*.*").
QString CaminhoPrograma(const QString& relativo);
