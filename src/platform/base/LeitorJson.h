#pragma once
// Reads one object of a definition file written by hand (a statement layout, say): every value
// is checked for its kind as it is read, every fault names the file and the place
// ("anexo16.json: linhas[3]: \"tipo\" deve ser um texto"), and confere() refuses the keys that
// were never read, so a misspelt key fails at once instead of silently taking its default.
// "nota" is always allowed: a comment for the next author.
//
//     LeitorJson l(objeto, QStringLiteral("anexo16.json"));
//     const int versao = int(l.inteiro("versao", 0, true));
//     const QString titulo = l.texto("titulo");
//     l.confere();
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace plataforma {

// A fault of a definition file; what() is "place: reason".
class ErroDefinicao : public std::runtime_error {
public:
    explicit ErroDefinicao(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

class LeitorJson {
public:
    LeitorJson(QJsonObject objeto, QString lugar);

    // The object of a whole file; throws ErroDefinicao when the text is no JSON object.
    static QJsonObject documento(const QByteArray& json, const QString& origem);

    [[noreturn]] void falha(const QString& motivo) const;
    // The place of a part of this object ("anexo16.json: linhas[3]").
    QString lugar(const QString& parte) const;
    const QString& lugar() const { return lugar_; }
    bool tem(const char* chave) const;

    QString texto(const char* chave, const QString& padrao = {}, bool obrigatorio = false);
    bool logico(const char* chave, bool padrao);
    qint64 inteiro(const char* chave, qint64 padrao, bool obrigatorio = false);
    QJsonArray lista(const char* chave, bool obrigatorio = false);
    std::optional<QJsonObject> objeto(const char* chave);
    QStringList textos(const char* chave);
    // The raw value (Undefined when absent), for keys that take more than one kind.
    QJsonValue valor(const char* chave);

    // Reads each element of the list `chave` as an object of its own ("colunas[2]"), then
    // refuses the keys `le` did not read.
    void objetos(const char* chave, bool obrigatorio, const std::function<void(LeitorJson& elemento, int i)>& le);

    // Every key of the object must have been read.
    void confere() const;

    // An element of a list that must be an object.
    QJsonObject objetoDe(const QJsonValue& v, const QString& parte) const;

private:
    QJsonValue pega(const char* chave);

    QJsonObject o_;
    QString lugar_;
    QSet<QString> lidas_;
};

}  // namespace plataforma
