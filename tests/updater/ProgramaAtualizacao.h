#pragma once
// A program folder as the updater finds it on a machine: a template folder whose reference
// catalogue lists four bodies and whose reference body database holds three bodies, five
// application modalities and six expenditure elements; and bodies set up from an older build
// (a body record of sixteen columns, an Anexo 02 table without its key, a table the build has
// since added missing, old template copies).
#include "platform/db/Banco.h"
#include "support/ProgramaTemporario.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace atualizacao_teste {

// The reference rows the template folder ships in this fixture.
extern const QStringList OrgaosReferencia;  // "sigla_lrf|Codigo|Nome", four rows

class ProgramaAtualizacao {
public:
    ProgramaAtualizacao();
    const ProgramaTemporario& programa() const { return programa_; }
    QString arquivo(const QString& relativo) const { return programa_.arquivo(relativo); }

    // Registers a body in the machine catalogue's OrgaosCad with `pastaDados` as stored, and
    // (unless `semPasta`) makes its folder `pastaNoDisco` holding an older body database and
    // old template copies.
    void cadastraOrgao(const QString& codigo, const QString& pastaDados, const QString& pastaNoDisco, bool semPasta = false);
    // The body database of a folder under the program folder.
    QString bancoDe(const QString& pastaNoDisco) const;
    // The five Anexo 02 rows the older bodies hold: two bimesters, both budget types, sharing
    // their six classification codes.
    static QStringList linhasAnexo02();

private:
    ProgramaTemporario programa_;
};

// What a database holds: its schema and each table's rows in a fixed order, so two databases
// compare equal when their contents are, whatever their page layout.
using Conteudo = QMap<QString, QByteArray>;
Conteudo conteudo(const QString& banco);
// The rows of one table, each as its values joined by "|", in the order of their values.
QStringList linhas(const plataforma::db::Banco& b, const QString& tabela);
QByteArray bytes(const QString& arquivo);

}  // namespace atualizacao_teste
