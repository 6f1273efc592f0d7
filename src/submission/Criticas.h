#pragma once
// The court's checks that precede every submission, and the run that calls them.
//
// ExecutaCriticas is the run: it calls, in the court's fixed order, the check of every annex
// due in the open bimester (estado().AnexosObrigatorios), then CriticaResponsaveis, and hands
// back every problem row found plus whether the submission may be built. A check that finds
// its annex without data may ask the user (Dialogos, title TituloPrograma()) whether to go on.
// A check that stops on an error shows its MensagemErro box and the run goes on with the next
// check; the run then refuses the submission even when no problem row was found, since that
// check could not say whether its annex is sound.
//
// The checks only read the body database, with one exception: Critica03 removes catalogue
// line "222" from tabAnexo03Campos before it tests.
#include "platform/base/Moeda.h"

#include <QList>
#include <QString>
#include <functional>

// One row of the problem list: the annex label, the description (item immediately followed
// by the problem text) and how to solve it (may be empty).
struct LinhaProblema {
    QString anexo;
    QString descricao;
    QString solucao;
    bool operator==(const LinhaProblema&) const = default;
};

struct ResultadoCriticas {
    QList<LinhaProblema> problemas;  // in the order the checks found them
    bool falhou = false;             // some check stopped on an error (its box said why)
    // Every problem row refuses the submission, and so does a check that could not finish.
    bool podeProsseguir() const { return problemas.isEmpty() && !falhou; }
};

// The run. `aposCritica`, when given, is called after each check (the submission window
// repaints its status line there).
ResultadoCriticas ExecutaCriticas(const std::function<void()>& aposCritica = {});

// The body-identity test of the submission window, run when it opens: when the body record
// (tabChave) names another body that tabOrgaos knows, shows the box that says so and returns
// true: "&Gravar Informações" must then be disabled. Any failure shows "Erro Carregando
// Anexos" and returns false (the button keeps its state).
bool VerificaOrgao();

struct Demonstrativo;
struct RegraOrfao;

// The checks themselves, each on the open body and bimester of the working state. The run
// calls them through ExecutaCriticas; they are public so that each can be tried alone.
// Every check traps its own failure (MensagemErro with its own text); the rows it found
// before the failure stay.
class Criticas {
public:
    void Critica01();
    void Critica02();
    void Critica03();
    void Critica04();
    void Critica05();
    void Critica06();
    void Critica07();
    void Critica08();
    void Critica09();
    void Critica10();
    void Critica11();
    void Critica12();
    void Critica13();
    void Critica14();
    void Critica15();
    void Critica16();
    void Critica17();
    void Critica18();
    void Critica19();
    void Critica20();
    void Critica21();
    void Critica22a();
    void Critica22b();
    void Critica23();
    void Critica24();
    void Critica25();
    void Critica26();
    void Critica27();
    // Anexo 28's check: built, but the run does not call it (the court's order of checks has
    // no step for Anexo 28).
    void Critica28();
    void Critica29();
    void Critica30();
    void Critica31();
    void Critica32();
    void Critica33();
    void Critica35();
    void Critica36();
    void Critica37();
    void Critica40();
    void Critica42();
    void CriticaResponsaveis();

    const ResultadoCriticas& resultado() const { return resultado_; }
    ResultadoCriticas tomaResultado() { return std::move(resultado_); }

private:
    // The common form of a check: runs `corpo`; a failure shows `textoErro` with the error's
    // source, number and description, and marks the run as failed.
    void protege(const QString& textoErro, const std::function<void()>& corpo);
    void adiciona(const QString& anexo, const QString& item, const QString& problema, const QString& solucao);
    // "Movimento não encontrado para o Anexo NN." and the question whether to go on; true for
    // "Sim".
    bool prossegueSemMovimento(const QString& anexo);
    // Whether `tabela` holds a row whose `coluna` is the open bimester (or `valor`, when given).
    bool temMovimento(const QString& tabela, const QString& coluna = QStringLiteral("BimReferencia"),
                      const QString& valor = {});

    // Families built from their tables of parameters.
    void demonstrativo(const QString& anexo);
    int regraCatalogo(const Demonstrativo& d);
    int regraOrfao(const RegraOrfao& r);
    // Every record the query gives handed, as texts, to `valida` (a record validation rule);
    // each one refused is a row whose problem is the rule's MensagemValidacao.
    int regraValidacao(const QString& sql, bool (*valida)(const QStringList&), const QString& anexo,
                       const char* item, const QString& solucao);

    // Anexo 03's total of net current revenue for the open bimester (0 without the row).
    void leRcl();
    int comparaRcl(const QString& rotulo, const QString& tabela, qint64 campo, const QString& coluna,
                   const QString& solucao);

    ResultadoCriticas resultado_;
    qint64 QtdCritica = 0;
    Moeda RclCritica;
};
