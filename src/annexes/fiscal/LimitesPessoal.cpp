#include "LimitesPessoal.h"

#include "platform/db/ArquivoTsv.h"

#include <QList>
#include <stdexcept>

namespace fiscal {

namespace {

struct LinhaLimite {
    QString tipos;    // the kinds it serves
    QString codigo;   // only this body of those kinds, or empty for any
    LimitePessoal limite;
};

// The same shipped rows the body database's tabLimitesPessoal holds, which the report reads,
// built into the program: the window needs no body table to caption its lines. The first line
// that matches a body serves it.
const QList<LinhaLimite>& tabelaLimites()
{
    static const QList<LinhaLimite> t = [] {
        const plataforma::db::ArquivoTsv a = plataforma::db::leArquivoTsv(QStringLiteral(":/referencia/tabLimitesPessoal.tsv"));
        const auto coluna = [&](const char* nome) {
            const qsizetype i = a.colunas.indexOf(QLatin1String(nome));
            if (i < 0) throw std::runtime_error(std::string("tabLimitesPessoal.tsv: falta a coluna ") + nome);
            return i;
        };
        const qsizetype ordem = coluna("Ordem"), campo = coluna("Campo"), tipos = coluna("TiposMenu"),
                        codigo = coluna("CodigoOrgao"), legenda = coluna("Legenda"), taxa = coluna("Taxa");
        QList<LinhaLimite> r;
        QList<int> ordens;
        for (const auto& l : a.linhas) {
            const int o = l.campos.at(ordem).value_or(QString()).toInt();
            qsizetype i = ordens.indexOf(o);
            if (i < 0) {
                ordens << o;
                r << LinhaLimite{l.campos.at(tipos).value_or(QString()), l.campos.at(codigo).value_or(QString()), {}};
                i = r.size() - 1;
            }
            std::optional<int> t;
            if (l.campos.at(taxa)) t = l.campos.at(taxa)->toInt();
            const QString texto = l.campos.at(legenda).value_or(QString());
            if (l.campos.at(campo) == QStringLiteral("16")) {
                r[i].limite.legendaMaximo = texto;
                r[i].limite.maximo = t;
            } else {
                r[i].limite.legendaPrudencial = texto;
                r[i].limite.prudencial = t;
            }
        }
        return r;
    }();
    return t;
}

}  // namespace

std::optional<LimitePessoal> LimiteDoOrgao(const QString& tipoMenu, const QString& codigoOrgao)
{
    if (tipoMenu.size() != 1) return std::nullopt;
    for (const LinhaLimite& l : tabelaLimites()) {
        // A row for no kind only captions the printed lines of a kind without limits.
        if (l.tipos.isEmpty() || !l.tipos.contains(tipoMenu.at(0))) continue;
        if (!l.codigo.isEmpty() && codigoOrgao != l.codigo) continue;
        return l.limite;
    }
    return std::nullopt;
}

}  // namespace fiscal
