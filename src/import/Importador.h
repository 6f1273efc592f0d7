#pragma once
// What makes one importer of the import window different from another, on top of the run that
// they all share (ExecucaoImportacao): its values (captions, kind words, log prefix, tables),
// its record layout (data/import), and its hooks — the record checks, the writes of its own,
// the steps before the first line and after the last, the copy from another body database.
//
// The generic importer of 32 annexes is the run with no hooks: its layouts say everything. A
// dedicated importer derives from Importador and overrides what its annex does otherwise:
//
//     class ImportaDespesa : public Importador {
//         int Critica(ExecucaoImportacao& e, const RegistroLido& r) override { ... e.registraErro(200); ... }
//         void grava(ExecucaoImportacao& e, const RegistroLido& r) override { ... }
//         void conclui(ExecucaoImportacao& e) override { /* the Anexo 02 rebuild */ }
//     };
#include "Layout.h"
#include "platform/base/Moeda.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace importacao {

class ExecucaoImportacao;

// The working record: the fields of the line in hand, cut by its record's layout (and trimmed
// where the layout says). Every importer reads its fields here, so the bytes of a line are
// turned into text in one place. A field is read straight from the line's bytes (a money field,
// a blank test) or decoded from them on its first use as text, into the run's strings, which
// last until the next line.
class RegistroLido {
public:
    // Where the run keeps the decoded texts of the line in hand, reused from line to line.
    struct Textos {
        QStringList textos;
        std::vector<char> lidos;  // per field: already decoded for this line
    };

    // `campos`: each field's bytes as the record's layout cuts them, views of the line.
    RegistroLido(const RegistroLayout& layout, const std::vector<QByteArrayView>& campos, Textos& textos, QChar tipoDaLinha = {},
                 ExecucaoImportacao* execucao = nullptr);

    const RegistroLayout& layout() const { return *layout_; }
    // The record whose layout cut the line.
    const QString& tipo() const { return layout_->tipo; }
    // The line's own first character (a line of an unknown type may be cut by another record's layout).
    QChar tipoDaLinha() const { return tipoDaLinha_; }
    // The field's position in the record; throws std::logic_error for a field the record does not have.
    int indice(const QString& campo) const;
    // The same for a name that is a string literal, found once per run of the program.
    int indice(const char* campo) const;
    // The field as cut, decoded.
    const QString& texto(int i) const;
    const QString& texto(const QString& campo) const { return texto(indice(campo)); }
    const QString& texto(const char* campo) const { return texto(indice(campo)); }
    // The field's bytes as cut.
    QByteArrayView bytes(int i) const { return (*campos_)[size_t(i)]; }
    QByteArrayView bytes(const QString& campo) const { return bytes(indice(campo)); }
    // Without its blanks around it.
    QString aparado(const QString& campo) const { return aparado(indice(campo)); }
    QString aparado(int i) const;
    // The field's bytes without the blanks around them.
    QByteArrayView bytesAparados(int i) const;
    bool branco(int i) const;
    bool branco(const QString& campo) const { return branco(indice(campo)); }
    bool branco(const char* campo) const { return branco(indice(campo)); }
    // The money field (hundredths); no value when it does not read as one (blank included).
    std::optional<Moeda> moeda(int i) const;
    std::optional<Moeda> moeda(const QString& campo) const { return moeda(indice(campo)); }
    std::optional<Moeda> moeda(const char* campo) const { return moeda(indice(campo)); }
    // The date field (dd/mm/yyyy, blanks around allowed): a null date when blank, no value when
    // it is not a date.
    std::optional<QDate> data(const QString& campo) const { return data(indice(campo)); }
    std::optional<QDate> data(int i) const;
    // The run the line is read in (none outside a run).
    ExecucaoImportacao* execucao() const { return execucao_; }

private:
    const RegistroLayout* layout_;
    const std::vector<QByteArrayView>* campos_;
    Textos* textos_;
    QChar tipoDaLinha_;
    ExecucaoImportacao* execucao_;
};

// The positions in the record's layout of the fields named, in their order: found once (when a
// run starts) instead of by name on every line. Throws std::logic_error for a name the record
// does not have.
QList<int> PosicoesDosCampos(const RegistroLayout& r, const QStringList& nomes);

// The fields of `linha` as the record's layout cuts them.
QStringList CamposDaLinha(const RegistroLayout& r, const QByteArray& linha);

// A field of the line in hand that does not hold what its layout says: the run fails on it, and
// its box and log name the field, the value as the file holds it and why, in Portuguese.
class CampoInvalido : public std::runtime_error {
public:
    CampoInvalido(QString campo, QString valor, QString motivo);
    const QString& campo() const { return campo_; }
    const QString& valor() const { return valor_; }
    const QString& motivo() const { return motivo_; }

private:
    QString campo_, valor_, motivo_;
};

// Why a field fails, as the boxes say it.
QString MotivoValorInvalido();  // an amount
QString MotivoDataInvalida();   // a date

// Thrown by a hook to end the run at once with nothing of it kept and no box of the run's own
// (the importer has said why, or the user chose to stop).
class ImportacaoInterrompida : public std::runtime_error {
public:
    ImportacaoInterrompida() : std::runtime_error("importação interrompida") {}
};

class Importador {
public:
    virtual ~Importador() = default;

    // The layout the run follows.
    virtual const LayoutImportacao& leiaute() const = 0;
    // The log line's file label, the line number follows it ("DESPESA - Num. Linha : ").
    virtual QString rotuloLog() const = 0;

    // Before the first detail line, inside the run's transaction: the replace question of the
    // frame (the layout's existence test and deletions). `primeira` is the first detail line.
    virtual void inicia(ExecucaoImportacao& e, const QByteArray& cabecalho);
    // A detail line passed over before the checks, neither checked nor written nor logged.
    virtual bool passaPor(const QByteArray& linha) { return false; }
    // The checks of a record: each failure logged (ExecucaoImportacao::registraErro); the code of
    // the last one, 0 when none failed. A database failure inside them is a failure of the line.
    virtual int Critica(ExecucaoImportacao& e, const RegistroLido& r) { return 0; }
    // Writes a record of the importer's own (escrita "propria"); other records are written by
    // their layout.
    virtual void grava(ExecucaoImportacao& e, const RegistroLido& r);
    // After the last line of a run in which no line failed, inside the run's transaction.
    virtual void conclui(ExecucaoImportacao& e) {}
    // The box of a failure of the run (nothing of it kept; a line that cannot be written fails
    // the run, whatever the importer): its first words and its title. The run shows it in one
    // form for every importer, those words followed by the line, the field, the value and the
    // reason, and where the log holds the same fault.
    struct CaixaDeFalha {
        QString texto;
        QString titulo;
    };
    virtual CaixaDeFalha caixaDeFalha() const;
};

}  // namespace importacao
