#pragma once
// What the program knows of each annex, in one table: its number, the flag that says it is due,
// its movement tables (what a submission sends and how) and catalogue tables, its entry windows
// and report files (each with the layout that picks it by the body's kind), and its help
// context. The menu's layout choices, the report dialog's file choice, the importers' lists of
// windows to close and the submission's tables read it from here.
#include <QList>
#include <QString>
#include <QStringList>

class PerfilOrgao;

// Which of two windows or report files a body gets. `quando` names the body for which
// `alternativa` is taken instead of `padrao`.
struct EscolhaPorPerfil {
    enum class Quando {
        Sempre,              // only `padrao`
        GovernoDoEstado,     // the body code is exactly "G001"
        ExecutivoEstadual,   // the body code begins with "G"
        ExecutivoMunicipal,  // the body code begins with "P"
        Semestral,           // the menu kind reports Anexos 16 and 17 by semester (not "A", "F" or Null)
    };
    QString padrao;
    QString alternativa;
    Quando quando = Quando::Sempre;

    // The one the body gets. Semestral throws for a body without its row in tabOrgaos (a body
    // that cannot tell its layout; PerfilOrgao::leiauteQuadrimestral).
    const QString& para(const PerfilOrgao& perfil) const;
    // Both, `padrao` first.
    QStringList todas() const;
};

// Which rows of a movement table a submission sends.
enum class LinhasCopiadas {
    DoBimestre,  // those whose BimReferencia is the open bimester
    Todas,       // every row, of every bimester
    MesesAnexo03 // those whose AnoMes is one of the months the body's kind sends
};

struct TabelaMovimento {
    QString nome;
    LinhasCopiadas linhas = LinhasCopiadas::DoBimestre;
    bool contada = true;  // its rows count towards the annex's figure in the submission list
};

struct AnexoCatalogo {
    QString numero;      // "01" … "42", "22A", "22B"
    int indice = 0;      // its flag in AnexosObrigatorios (see AnexosObrigatorios.h)
    int numeroLista = 0; // the number the submission's list shows (22 for both parts of Anexo 22)
    // The tables a submission sends, in the order it copies them.
    QList<TabelaMovimento> movimento;
    // The numbered lines of a fixed-line statement or the codes the annex's rows use.
    QStringList catalogos;
    // The entry windows (a window that loads the bimester's rows and may save them back).
    QList<EscolhaPorPerfil> janelas;
    // The report files the report dialog prints for it.
    QList<EscolhaPorPerfil> relatorios;
    int contextoAjuda = 0;  // 0: its windows open no help

    // Every entry window name, every layout's.
    QStringList todasAsJanelas() const;
};

// Every annex, in ascending flag order (42 last).
const QList<AnexoCatalogo>& CatalogoAnexos();
// The annex of that number ("01", "1", "22A"…), or nullptr.
const AnexoCatalogo* AnexoDoCatalogo(const QString& numero);
// The annex of that number (1 … 42; 22 is Anexo 22A), or nullptr.
const AnexoCatalogo* AnexoDoCatalogo(int numero);
