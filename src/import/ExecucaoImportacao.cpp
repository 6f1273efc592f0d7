#include "ExecucaoImportacao.h"

#include "ArquivoImportacao.h"
#include "ConversaoCampos.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/base/Cp1252.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/InstrucaoPreparada.h"
#include "platform/db/TipoColuna.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace importacao {

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::InstrucaoPreparada;
using plataforma::db::TipoColuna;
using plataforma::db::Valor;

namespace {

// A failure of the run; any box of its own has been shown before it is thrown.
class FalhaDaImportacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void falha(const char* porque) { throw FalhaDaImportacao(porque); }

// A box of the run shows the arrow, not the hourglass the window keeps while the run lasts.
class SetaNaCaixa {
public:
    SetaNaCaixa()
        : ativa_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
    {
        if (ativa_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~SetaNaCaixa()
    {
        if (ativa_) QGuiApplication::restoreOverrideCursor();
    }
    SetaNaCaixa(const SetaNaCaixa&) = delete;
    SetaNaCaixa& operator=(const SetaNaCaixa&) = delete;

private:
    bool ativa_;
};

void caixa(const QString& texto, Icone icone, const QString& titulo = QStringLiteral("Erro"))
{
    SetaNaCaixa seta;
    servicos().dialogos().mensagem(texto, titulo, icone);
}

bool pergunta(const QString& texto)
{
    SetaNaCaixa seta;
    return servicos().dialogos().pergunta(texto, TituloPrograma(), Icone::Nenhum);
}

// The box that names what is wrong before the run fails (exclamation, "Erro"); the fatal box
// gives it as the reason.
[[noreturn]] void falhaComCaixa(const QString& texto)
{
    caixa(texto, Icone::Exclamacao);
    throw FalhaDaImportacao(texto.trimmed().toStdString());
}

// Why the database refused a write, in the words of the program: the engine's own text is no
// message for the user.
QString motivoDoBanco(const plataforma::db::ErroBanco& e)
{
    if (e.origem() != QLatin1String(plataforma::db::ErroBanco::OrigemSQLite))
        return QStringLiteral("o banco de dados não pôde gravar a linha (erro %1)").arg(e.numero());
    switch (e.numero()) {
    case 1555:  // primary key
    case 2067:  // unique
        return QStringLiteral("o banco de dados já tem um registro com a mesma chave desta linha");
    case 1299: return QStringLiteral("falta nesta linha um valor que o banco de dados exige");
    default: break;
    }
    if ((e.numero() & 0xff) == 19) return QStringLiteral("o banco de dados recusou os valores desta linha");
    return QStringLiteral("o banco de dados não pôde gravar a linha (erro %1)").arg(e.numero());
}

QString comValor(const QString& modelo, const QString& valor)
{
    QString r = modelo;
    return r.replace(QStringLiteral("%1"), valor);
}

QString ident(const QString& nome) { return u'"' + nome + u'"'; }

// A line of the file that ends before its trailer.
const char* const SemTrailer = "o arquivo termina sem a linha final (de tipo 9)";

const QString TextoFatal = QStringLiteral(
    "Ocorreu um erro fatal na importação dos registros.\r"
    "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout.");

}  // namespace

CampoInvalido::CampoInvalido(QString campo, QString valor, QString motivo)
    : std::runtime_error(QStringLiteral("%1 \"%2\": %3").arg(campo, valor, motivo).toStdString()),
      campo_(std::move(campo)),
      valor_(std::move(valor)),
      motivo_(std::move(motivo))
{
}

QString MotivoValorInvalido()
{
    return QStringLiteral("não é um valor: o campo leva o valor em centavos, só algarismos (e o sinal de menos)");
}

QString MotivoDataInvalida() { return QStringLiteral("não é uma data no formato dd/mm/aaaa"); }

QString MensagemSemDados(int anexo)
{
    return QStringLiteral("O Arquivo selecionado não contém dados do Anexo%1.").arg(anexo, 2, 10, QLatin1Char('0'));
}

QString ChaveCampoPersistente(int anexo, const QString& campo)
{
    return QString::number(anexo) + u'/' + campo.toLower();
}

namespace {

// The bytes without the blanks around them (a blank is the byte 0x20 and nothing else in
// Windows-1252). Fixed-width fields are mostly blanks: they are passed over eight at a time.
QByteArrayView semBrancos(QByteArrayView t)
{
    const char* i = t.data();
    const char* f = i + t.size();
    const auto oitoBrancos = [](const char* p) {
        std::uint64_t x;
        std::memcpy(&x, p, sizeof x);
        return x == 0x2020202020202020u;
    };
    while (f - i >= 8 && oitoBrancos(i)) i += 8;
    while (i < f && *i == ' ') ++i;
    while (f - i >= 8 && oitoBrancos(f - 8)) f -= 8;
    while (f > i && f[-1] == ' ') --f;
    return QByteArrayView(i, f - i);
}

// The field's position in the record; a name the record does not have is a fault of the program.
int indiceDoCampo(const RegistroLayout& r, const QString& nome)
{
    const int i = r.indice(nome);
    if (i < 0) throw std::logic_error(("campo desconhecido " + nome).toStdString());
    return i;
}

// The bytes without the blanks that pad them on the right.
QByteArrayView semBrancosAFinal(QByteArrayView t)
{
    const char* i = t.data();
    const char* f = i + t.size();
    while (f - i >= 8) {
        std::uint64_t x;
        std::memcpy(&x, f - 8, sizeof x);
        if (x != 0x2020202020202020u) break;
        f -= 8;
    }
    while (f > i && f[-1] == ' ') --f;
    return QByteArrayView(i, f - i);
}

// The bytes of a field as the layout cuts them: by position, without the blanks that pad it on
// the right (they are no part of a code or a text; leading zeros and, unless the layout trims,
// leading blanks are), and without those on the left where the layout trims.
QByteArrayView cortaCampo(const CampoLayout& c, QByteArrayView linha)
{
    if (c.inicio < 1 || c.inicio > linha.size()) return {};
    const QByteArrayView t = linha.sliced(c.inicio - 1, qMin<qsizetype>(c.fim, linha.size()) - c.inicio + 1);
    return c.apara ? semBrancos(t) : semBrancosAFinal(t);
}

}  // namespace

QStringList CamposDaLinha(const RegistroLayout& r, const QByteArray& linha)
{
    QStringList textos;
    textos.reserve(r.campos.size());
    for (const CampoLayout& c : r.campos) textos << plataforma::deCp1252(cortaCampo(c, linha));
    return textos;
}

RegistroLido::RegistroLido(const RegistroLayout& layout, const std::vector<QByteArrayView>& campos, Textos& textos,
                           QChar tipoDaLinha, ExecucaoImportacao* execucao)
    : layout_(&layout), campos_(&campos), textos_(&textos), tipoDaLinha_(tipoDaLinha), execucao_(execucao)
{
    textos.textos.resize(qsizetype(campos.size()));
    textos.lidos.assign(campos.size(), 0);
}

int RegistroLido::indice(const QString& campo) const { return indiceDoCampo(*layout_, campo); }

int RegistroLido::indice(const char* campo) const
{
    const int i = layout_->indiceDoLiteral(campo);
    if (i < 0) throw std::logic_error(std::string("campo desconhecido ") + campo);
    return i;
}

const QString& RegistroLido::texto(int i) const
{
    QString& t = textos_->textos[i];
    if (!textos_->lidos[size_t(i)]) {
        plataforma::deCp1252(bytes(i), t);
        textos_->lidos[size_t(i)] = 1;
    }
    return t;
}

QString RegistroLido::aparado(int i) const { return plataforma::deCp1252(semBrancos(bytes(i))); }

QByteArrayView RegistroLido::bytesAparados(int i) const { return semBrancos(bytes(i)); }

bool RegistroLido::branco(int i) const { return semBrancos(bytes(i)).isEmpty(); }

std::optional<Moeda> RegistroLido::moeda(int i) const { return LeCampoMonetario(bytes(i)); }

std::optional<QDate> RegistroLido::data(int i) const { return LeData(bytes(i)); }

QList<int> PosicoesDosCampos(const RegistroLayout& r, const QStringList& nomes)
{
    QList<int> posicoes;
    posicoes.reserve(nomes.size());
    for (const QString& n : nomes) posicoes << indiceDoCampo(r, n);
    return posicoes;
}

void Importador::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    if (!leiaute().pergunta) return;
    // Both conditions are always evaluated, as the importers always did.
    const bool existe = e.existeMovimento();
    if (e.perguntaSubstituicao(cabecalho, existe)) ExecucaoImportacao::excluiBimestre(leiaute().exclusoes);
}

void Importador::grava(ExecucaoImportacao&, const RegistroLido& r)
{
    throw std::logic_error(("registro sem escrita: " + r.tipo()).toStdString());
}

Importador::CaixaDeFalha Importador::caixaDeFalha() const { return {TextoFatal, QStringLiteral("Erro")}; }

// What a run keeps while it lasts.
struct ExecucaoImportacao::Detalhe {
    // The 64-bit hashes of the keys a run wrote, in one open-addressed array: the hundred thousand
    // keys of a long file cost a memory access each, with no node to chase and no key kept.
    class HashesVistos {
    public:
        // True when the hash was there already; otherwise it is kept, and false.
        bool contemOuAcrescenta(quint64 h)
        {
            if (h == 0) h = 1;  // 0 marks an empty slot
            if ((usados_ + 1) * 2 > t_.size()) cresce();
            const size_t mascara = t_.size() - 1;
            for (size_t i = posicao(h); ; i = (i + 1) & mascara) {
                if (t_[i] == h) return true;
                if (t_[i] == 0) {
                    t_[i] = h;
                    ++usados_;
                    return false;
                }
            }
        }

    private:
        size_t posicao(quint64 h) const { return size_t((h * 0x9E3779B97F4A7C15ull) >> 20) & (t_.size() - 1); }
        void cresce()
        {
            std::vector<quint64> antigo(std::max<size_t>(1024, t_.size() * 2));
            antigo.swap(t_);
            usados_ = 0;
            for (const quint64 h : antigo)
                if (h) contemOuAcrescenta(h);
        }

        std::vector<quint64> t_;
        size_t usados_ = 0;
    };
    // The largest id of each numbered column, once read: within the run only the run writes.
    struct Maior {
        bool lido = false;
        std::optional<qint64> valor;  // none: the table (or bimester) has no row
    };
    // What one record's lines need, worked out once per run: the statements (the same text for
    // every line) and the column type of each field.
    struct Plano {
        const RegistroLayout* r = nullptr;
        QList<TipoColuna> tipos;          // per field; Outro for a field that is not stored
        QList<int> conferidos;            // the field of each code check
        int seletor = -1, codigoPai = -1, mensagemPai = -1;
        QHash<QString, QString> sqlPai;   // by selector value ("" for a fixed parent)
        QStringList sqlConferencia;
        QString chaveId, sqlMaximo, sqlBusca, sqlInsert, sqlUpdate;
        Maior* maior = nullptr;           // the largest id of the record's numbered column
        // The rows of the line's key stored with blanks that the key field is cut without (only an
        // earlier import could write them, and no window finds them): the line replaces them.
        QString sqlSobras;
        QList<int> chaves, atualizados, inseridos;  // fields, in the order of the statements' "?"
        // The statements, compiled once for the whole run (none where the record has no use for one).
        std::shared_ptr<InstrucaoPreparada> busca, insert, update, sobras;
        // Where the run alone can have written the rows its search could find (see
        // ExecucaoImportacao::semBusca), the keys it wrote: a key it did not write has no row,
        // and the line's row is inserted without a search.
        struct ChavesEscritas {
            bool decidido = false, ativo = false;
            HashesVistos chaves;
            QByteArray apoio;  // the key of the line in hand
        };
        std::shared_ptr<ChavesEscritas> escritas = std::make_shared<ChavesEscritas>();
        // Per code check, the field's bytes (as the line holds them) of the codes found.
        std::shared_ptr<std::vector<QSet<QByteArray>>> achados = std::make_shared<std::vector<QSet<QByteArray>>>();
    };

    QHash<const RegistroLayout*, Plano> planos;
    // The plan of the last line's record: most files hold one record, line after line.
    const RegistroLayout* ultimoRegistro = nullptr;
    const Plano* ultimoPlano = nullptr;
    // By the column's key; a node stays where it is, so a plan keeps its own.
    std::map<QString, Maior> maiores;
    // The line in hand, cut by its record's layout: each field's bytes, a view of the line.
    std::vector<QByteArrayView> campos;
    // Each text field in UTF-8 where it is not ASCII, made again for every line in the same
    // buffers and bound as it is.
    std::vector<std::string> utf8;
    // The decoded texts of a dedicated importer's record, decoded again in the same strings
    // line after line, each on its first use.
    RegistroLido::Textos textos;
    QByteArray bimestre;  // the open bimester, in UTF-8
    // Each kept field's key in the working state and its bytes of the last line that had it.
    struct Guardado {
        QString chave;
        QByteArray bytes;
        quint64 ordem = 0;  // 0: nothing kept since the last time the working state took them
    };
    // A node stays where it is: each record keeps pointers to its fields' own.
    std::unordered_map<const CampoLayout*, Guardado> guardados;
    // The kept fields of the last line's record: their positions and where they are kept.
    const RegistroLayout* registroGuardado = nullptr;
    std::vector<std::pair<size_t, Guardado*>> guardadosDoRegistro;
    quint64 ultimaGuardada = 0;
    // The hooks' statements (ExecucaoImportacao::instrucao), by their text.
    QHash<QString, std::shared_ptr<InstrucaoPreparada>> instrucoes;

    void corta(const RegistroLayout& r, QByteArrayView linha)
    {
        campos.resize(size_t(r.campos.size()));
        for (qsizetype i = 0; i < r.campos.size(); ++i) campos[size_t(i)] = cortaCampo(r.campos[i], linha);
        if (utf8.size() < campos.size()) utf8.resize(campos.size());
    }
    // The field as text (decoded from Windows-1252).
    QString texto(int i) const { return plataforma::deCp1252(campos[size_t(i)]); }
    // Keeps the kept fields of the line in hand for the working state: their bytes, copied into
    // those kept from the line before. Only the last line's count, so they are decoded into the working
    // state once, when the run ends (descarregaPersistentes).
    void guardaPersistentes(int anexo, const RegistroLayout& r)
    {
        if (&r != registroGuardado) {
            guardadosDoRegistro.clear();
            for (qsizetype i = 0; i < r.campos.size(); ++i) {
                const CampoLayout& c = r.campos[i];
                if (!c.persistente) continue;
                auto it = guardados.find(&c);
                if (it == guardados.end()) it = guardados.emplace(&c, Guardado{ChaveCampoPersistente(anexo, c.nome), {}, 0}).first;
                guardadosDoRegistro.emplace_back(size_t(i), &it->second);
            }
            registroGuardado = &r;
        }
        for (const auto& [i, g] : guardadosDoRegistro) {
            const QByteArrayView b = campos[i];
            g->bytes.resize(b.size());
            if (!b.isEmpty()) std::memcpy(g->bytes.data(), b.data(), size_t(b.size()));
            g->ordem = ++ultimaGuardada;
        }
    }
    // The kept fields into the working state, in the order the lines kept them (two records'
    // fields of one name: the later line's).
    void descarregaPersistentes()
    {
        std::vector<Guardado*> feitos;
        for (auto& [campo, g] : guardados)
            if (g.ordem) feitos.push_back(&g);
        std::sort(feitos.begin(), feitos.end(), [](const Guardado* a, const Guardado* b) { return a->ordem < b->ordem; });
        for (Guardado* g : feitos) {
            plataforma::deCp1252(g->bytes, estado().CamposImportacao[g->chave]);
            g->ordem = 0;
        }
    }
    const Plano& plano(const RegistroLayout& r)
    {
        if (&r == ultimoRegistro) return *ultimoPlano;
        const auto it = planos.constFind(&r);
        if (it != planos.constEnd()) return guarda(r, *it);
        Plano p;
        p.r = &r;
        QHash<QString, TipoColuna> tiposDaTabela;
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {r.tabela});
        for (; !rs.eof(); rs.proximo())
            tiposDaTabela.insert(rs.campo(0).paraTexto().toLower(), plataforma::db::tipoColuna(rs.campo(1).paraTexto()));
        for (const CampoLayout& c : r.campos) {
            if (c.coluna.isEmpty()) {
                p.tipos << TipoColuna::Outro;
                continue;
            }
            const auto t = tiposDaTabela.constFind(c.coluna.toLower());
            if (t == tiposDaTabela.constEnd())
                throw std::logic_error(QStringLiteral("A coluna %1.%2 não existe.").arg(r.tabela, c.coluna).toStdString());
            p.tipos << *t;
        }
        for (const ConferenciaLayout& c : r.conferencias) {
            p.conferidos << indiceDoCampo(r, c.campo);
            p.achados->emplace_back();
            p.sqlConferencia << QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(ident(c.tabela), ident(c.coluna));
        }
        if (r.pai) {
            if (!r.pai->seletor.isEmpty()) p.seletor = indiceDoCampo(r, r.pai->seletor);
            p.codigoPai = indiceDoCampo(r, r.pai->campoCodigo);
            p.mensagemPai = indiceDoCampo(r, r.pai->campoMensagem);
            for (auto it = r.pai->opcoes.begin(); it != r.pai->opcoes.end(); ++it)
                p.sqlPai.insert(it.key(), QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND %3 = ? LIMIT 1")
                                              .arg(ident(it->colunaId), ident(it->tabela), ident(r.pai->colunaCodigo)));
        }
        if (r.id) {
            p.chaveId = (r.tabela + u'.' + r.id->coluna + (r.id->porBimestre ? QStringLiteral("/bim") : QString())).toLower();
            p.maior = &maiores[p.chaveId];
            p.sqlMaximo = QStringLiteral("SELECT max(%1) FROM %2").arg(ident(r.id->coluna), ident(r.tabela));
            if (r.id->porBimestre) p.sqlMaximo += QStringLiteral(" WHERE %1 = ?").arg(ident(r.colunaBimestre));
        }

        QStringList condicoes, colunas, sets;
        if (!r.colunaBimestre.isEmpty()) {
            condicoes << ident(r.colunaBimestre) + QStringLiteral(" = ?");
            colunas << ident(r.colunaBimestre);
        }
        if (r.id) colunas << ident(r.id->coluna);
        if (r.pai) colunas << ident(r.pai->coluna);
        for (qsizetype i = 0; i < r.campos.size(); ++i) {
            const CampoLayout& c = r.campos[i];
            if (c.coluna.isEmpty()) continue;
            colunas << ident(c.coluna);
            p.inseridos << int(i);
            if (c.chave) {
                condicoes << ident(c.coluna) + QStringLiteral(" = ?");
                p.chaves << int(i);
            } else if (!c.soNovo) {
                sets << ident(c.coluna) + QStringLiteral(" = ?");
                p.atualizados << int(i);
            }
        }
        if (r.pai && r.pai->chave) condicoes << ident(r.pai->coluna) + QStringLiteral(" = ?");
        // Every key field is cut without its trailing blanks, and the trimmed ones without the
        // leading ones too.
        const auto recorte = [&](int i) {
            if (r.campos[i].conversao != Conversao::Texto) return QLatin1String("");
            return QLatin1String(r.campos[i].apara ? "trim" : "rtrim");
        };
        if (r.escrita == Escrita::PorChave && !r.pai && !p.chaves.isEmpty()) {
            QStringList aparadas, exatas;
            if (!r.colunaBimestre.isEmpty()) aparadas << ident(r.colunaBimestre) + QStringLiteral(" = ?");
            for (int i : p.chaves) {
                aparadas << QStringLiteral("%1(%2) = ?").arg(recorte(i), ident(r.campos[i].coluna));
                exatas << ident(r.campos[i].coluna) + QStringLiteral(" = ?");
            }
            p.sqlSobras = QStringLiteral("DELETE FROM %1 WHERE %2 AND NOT (%3)")
                              .arg(ident(r.tabela), aparadas.join(QStringLiteral(" AND ")), exatas.join(QStringLiteral(" AND ")));
        }
        p.sqlBusca = QStringLiteral("SELECT rowid FROM %1").arg(ident(r.tabela));
        if (!condicoes.isEmpty()) p.sqlBusca += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
        p.sqlBusca += QStringLiteral(" LIMIT 1");
        p.sqlInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(ident(r.tabela), colunas.join(u','), QStringList(colunas.size(), QStringLiteral("?")).join(u','));
        if (!sets.isEmpty())
            p.sqlUpdate = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(ident(r.tabela), sets.join(u','));
        const auto& banco = estado().BancoOrgao;
        if (!p.sqlSobras.isEmpty()) {
            // Leftovers come only from an earlier import, and a run writes none: when the bimester
            // holds none now, the delete (a scan of the bimester for every line, the import growing
            // with the square of its lines) has nothing to find.
            QStringList comBrancos;
            for (int i : p.chaves) comBrancos << QStringLiteral("%1 <> %2(%1)").arg(ident(r.campos[i].coluna), recorte(i));
            QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(ident(r.tabela));
            QList<Valor> valores;
            if (!r.colunaBimestre.isEmpty()) {
                sql += ident(r.colunaBimestre) + QStringLiteral(" = ? AND ");
                valores << Valor(estado().BimReferencia);
            }
            sql += u'(' + comBrancos.join(QStringLiteral(" OR ")) + QStringLiteral(") LIMIT 1");
            if (banco.consulta(sql, valores).eof()) p.sqlSobras.clear();
        }
        const auto prepara = [&](const QString& sql) { return std::make_shared<InstrucaoPreparada>(banco, sql); };
        p.insert = prepara(p.sqlInsert);
        if (r.escrita == Escrita::PorChave) {
            p.busca = prepara(p.sqlBusca);
            if (!p.sqlUpdate.isEmpty()) p.update = prepara(p.sqlUpdate);
            if (!p.sqlSobras.isEmpty()) p.sobras = prepara(p.sqlSobras);
        }
        // The insert may move the other plans: only this one is kept at hand.
        return guarda(r, *planos.insert(&r, p));
    }
    const Plano& guarda(const RegistroLayout& r, const Plano& p)
    {
        ultimoRegistro = &r;
        ultimoPlano = &p;
        return p;
    }

    // The value a field of the line in hand gives its column; a text the field must not hold
    // fails the run.
    Valor valor(const Plano& p, int i) const
    {
        const CampoLayout& c = p.r->campos[i];
        const auto invalido = [&](const QString& motivo) { throw CampoInvalido(c.nome, texto(i), motivo); };
        const auto numero = [&](const std::optional<Moeda>& m) -> Valor {
            if (!m) invalido(c.conversao == Conversao::Moeda ? MotivoValorInvalido() : QStringLiteral("não é um número"));
            if (p.tipos[i] == TipoColuna::Real) return Valor(m->paraDouble());
            return Valor(*m);
        };
        switch (c.conversao) {
        case Conversao::Texto: return Valor(texto(i));
        case Conversao::Mapa: return Valor(c.mapa.value(texto(i), c.mapaPadrao));
        case Conversao::Inteiro: {
            const QString t = texto(i);
            if (c.opcional && t.trimmed().isEmpty()) return Valor();
            const auto n = LeInteiro(t);
            if (!n) invalido(QStringLiteral("não é um número inteiro"));
            return Valor(*n);
        }
        case Conversao::Moeda: return numero(LeCampoMonetario(campos[size_t(i)]));
        case Conversao::Numero: {
            const QString t = texto(i);
            if (c.opcional && t.trimmed().isEmpty()) return Valor();
            return numero(LeNumeroTexto(t));
        }
        case Conversao::Data: {
            const auto d = LeData(texto(i));
            if (!d) invalido(MotivoDataInvalida());
            return d->isNull() ? Valor() : Valor(*d);
        }
        case Conversao::Sequencia: break;
        }
        throw std::logic_error("campo sem coluna");
    }

    // Binds field i of the line in hand at the statement's n-th "?": a text field as UTF-8 made
    // straight from the line's bytes, with no text object in between.
    void vincula(InstrucaoPreparada& st, int n, const Plano& p, int i)
    {
        if (p.r->campos[i].conversao != Conversao::Texto) {
            st.vincula(n, valor(p, i));
            return;
        }
        // An ASCII field is its own UTF-8: the line's bytes are bound as they are.
        st.vinculaUtf8(n, plataforma::emUtf8(campos[size_t(i)], utf8[size_t(i)]));
    }
};

namespace {
quint64 novaSerie()
{
    static std::atomic<quint64> series{0};
    return ++series;
}
}  // namespace

ExecucaoImportacao::ExecucaoImportacao(ParametrosExecucao p) : p_(std::move(p)), serie_(novaSerie()), d_(std::make_unique<Detalhe>()) {}

ExecucaoImportacao::~ExecucaoImportacao() = default;

InstrucaoPreparada& ExecucaoImportacao::instrucao(const QString& sql)
{
    auto it = d_->instrucoes.constFind(sql);
    if (it == d_->instrucoes.constEnd())
        it = d_->instrucoes.insert(sql, std::make_shared<InstrucaoPreparada>(estado().BancoOrgao, sql));
    return **it;
}

bool ExecucaoImportacao::existeMovimento() const
{
    const LayoutImportacao& l = *p_.layout;
    if (l.tabelaExistencia.isEmpty()) return false;
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ?").arg(ident(l.tabelaExistencia));
    QList<Valor> valores{estado().BimReferencia};
    if (!l.filtroColuna.isEmpty()) {
        // The value the field kept from the last record of the annex parsed, in this run of the
        // program: empty until then.
        sql += QStringLiteral(" AND %1 = ?").arg(ident(l.filtroColuna));
        valores << Valor(estado().CamposImportacao.value(ChaveCampoPersistente(l.anexo, l.filtroCampo)));
    }
    return !estado().BancoOrgao.consulta(sql + QStringLiteral(" LIMIT 1"), valores).eof();
}

const RegistroLayout* ExecucaoImportacao::registroDaLinha(const QByteArray& linha) const
{
    const LayoutImportacao& l = *p_.layout;
    if (!l.porTipo) return &l.registros.first();
    // A record's type is one character, the line's first byte.
    if (!linha.isEmpty()) {
        const auto b = static_cast<unsigned char>(linha.at(0));
        const QChar tipo = b < 0x80 ? QChar(char16_t(b)) : plataforma::deCp1252(QByteArrayView(linha).first(1)).at(0);
        if (const RegistroLayout* r = l.registro(QStringView(&tipo, 1))) return r;
    }
    if (!l.tipoDesconhecidoComo.isEmpty()) return l.registro(l.tipoDesconhecidoComo);
    if (l.tipoDesconhecidoFatal) {
        // A dedicated importer's failure box says it all.
        if (p_.importador)
            throw CampoInvalido(QStringLiteral("tipo do registro (posição 1)"), plataforma::deCp1252(QByteArrayView(linha).first(qMin<qsizetype>(1, linha.size()))),
                                QStringLiteral("não é um tipo de registro deste arquivo"));
        falhaComCaixa(p_.mensagemSemDados);
    }
    return nullptr;  // a record of no known type is skipped
}

bool ExecucaoImportacao::processa(const QByteArray& linha)
{
    const RegistroLayout* r = registroDaLinha(linha);
    if (!r) return true;
    d_->corta(*r, linha);
    d_->guardaPersistentes(p_.layout->anexo, *r);
    if (Importador* imp = p_.importador) {
        // The record shares the run's texts; a hook that keeps them keeps its own copy.
        RegistroLido lido(*r, d_->campos, d_->textos, linha.isEmpty() ? QChar() : QChar::fromLatin1(linha.at(0)), this);
        if (imp->Critica(*this, lido) != 0) return false;
        if (r->escrita == Escrita::Propria) {
            imp->grava(*this, lido);
            ++gravadas_;
            return true;
        }
    }
    if (!gravaPeloLayout(*r)) return false;
    ++gravadas_;
    return true;
}

bool ExecucaoImportacao::gravaPeloLayout(const RegistroLayout& reg)
{
    const RegistroLayout* r = &reg;
    Detalhe& d = *d_;
    const Detalhe::Plano& p = d.plano(*r);
    auto& banco = estado().BancoOrgao;
    const QString& bim = estado().BimReferencia;

    // Codes that must exist elsewhere, in the layout's order.
    for (qsizetype k = 0; k < r->conferencias.size(); ++k) {
        const ConferenciaLayout& c = r->conferencias[k];
        // Codes already found: the tables they are looked up in are never written by an import.
        QSet<QByteArray>& achados = (*p.achados)[size_t(k)];
        const QByteArrayView bruto = d.campos[size_t(p.conferidos[k])];
        if (achados.contains(QByteArray::fromRawData(bruto.data(), bruto.size()))) continue;
        const QString v = d.texto(p.conferidos[k]);
        Valor chave(v);
        if (c.inteiro) {
            const auto n = LeInteiro(v);
            if (!n) continue;  // cannot be looked up; its write fails on it
            chave = Valor(*n);
        }
        if (!banco.consulta(p.sqlConferencia[k], {chave}).eof()) {
            achados.insert(bruto.toByteArray());
            continue;
        }
        if (!c.registra) falhaComCaixa(comValor(c.mensagem, v));
        GravaLogErro(caminhoLog_, c.assunto + QString::number(numeroLinha_),
                     QString::number(c.codigo) + QStringLiteral(" - ") + BuscaMensagem(c.codigo));
        return false;
    }

    // The parent row the line names, in the open bimester.
    Valor idPai;
    if (r->pai) {
        const auto sql = p.sqlPai.constFind(p.seletor < 0 ? QString() : d.texto(p.seletor));
        if (sql == p.sqlPai.constEnd()) falha("seletor da origem inválido");
        auto rs = banco.consulta(*sql, {bim, d.texto(p.codigoPai)});
        if (rs.eof()) falhaComCaixa(comValor(r->pai->mensagem, d.texto(p.mensagemPai)));
        idPai = rs.campo(0);
    }

    // The next id, when the record numbers its rows.
    std::optional<qint64> proximo;
    const auto calculaId = [&] {
        Detalhe::Maior& maior = *p.maior;
        if (!maior.lido) {
            const Valor m = banco.consulta(p.sqlMaximo, r->id->porBimestre ? QList<Valor>{bim} : QList<Valor>{}).campo(0);
            if (!m.ehNulo()) maior.valor = m.paraInteiro();
            maior.lido = true;
        }
        qint64 n = maior.valor ? *maior.valor + 1 : 1;
        if (r->id->porBimestre && n < 1) n = 1;
        if (r->id->limite && n > r->id->limite) falha("o número do registro passou do limite");
        proximo = n;
    };
    if (r->id && (r->id->sempre || r->escrita != Escrita::PorChave)) calculaId();

    // Each statement's values are bound in the order of its "?".
    int n = 0;
    const auto bimestre = [&](InstrucaoPreparada& st) {
        if (!r->colunaBimestre.isEmpty()) st.vinculaUtf8(++n, d.bimestre);
    };

    // Whether the record's search for its line's row can be told by the keys the run wrote.
    const auto semBusca = [this, &p] {
        // Only where nothing but this record's own lines writes the table in this run: no hooks, no
        // other record of the layout on the same table, no leftovers to delete, no parent in the key.
        const RegistroLayout& r = *p.r;
        if (p_.importador || p.sobras || r.pai || p.chaves.isEmpty()) return false;
        for (const RegistroLayout& outro : p_.layout->registros)
            if (&outro != &r && outro.tabela.compare(r.tabela, Qt::CaseInsensitive) == 0) return false;
        // Text keys in text columns: stored as the line's bytes, compared as text (a number column
        // would find "01" and "1" equal).
        for (int i : p.chaves)
            if (r.campos[i].conversao != Conversao::Texto || p.tipos[i] != TipoColuna::Texto) return false;
        // And the bimester holds no row yet: every row the search could find is one the run wrote.
        QString sql = QStringLiteral("SELECT 1 FROM %1").arg(ident(r.tabela));
        QList<Valor> valores;
        if (!r.colunaBimestre.isEmpty()) {
            sql += QStringLiteral(" WHERE %1 = ?").arg(ident(r.colunaBimestre));
            valores << Valor(estado().BimReferencia);
        }
        return estado().BancoOrgao.consulta(sql + QStringLiteral(" LIMIT 1"), valores).eof();
    };

    // The row of the line: found by its key, or a new one.
    Detalhe::Plano::ChavesEscritas& escritas = *p.escritas;
    if (r->escrita == Escrita::PorChave && !escritas.decidido) {
        escritas.decidido = true;
        escritas.ativo = semBusca();
    }
    bool buscar = r->escrita == Escrita::PorChave;
    if (buscar && escritas.ativo) {
        // The key as the text columns compare it (ASCII letters folded: NOCASE or not, two keys
        // the column finds equal are equal here).
        QByteArray& k = escritas.apoio;
        k.clear();
        for (int i : p.chaves) {
            const QByteArrayView v = plataforma::emUtf8(d.campos[size_t(i)], d.utf8[size_t(i)]);
            const qsizetype inicio = k.size();
            k.append(v.data(), v.size());
            char* const b = k.data();
            for (qsizetype j = inicio; j < k.size(); ++j)
                if (b[j] >= 'A' && b[j] <= 'Z') b[j] = char(b[j] + ('a' - 'A'));
            k.append('\x1f');
        }
        // A key whose hash the run has not seen is one it did not write; another's hash (seen)
        // only costs the search.
        if (!escritas.chaves.contemOuAcrescenta(qHash(QByteArrayView(k)))) buscar = false;
    }
    if (buscar) {
        const auto chave = [&](InstrucaoPreparada& st) {
            n = 0;
            bimestre(st);
            for (int i : p.chaves) d.vincula(st, ++n, p, i);
            if (r->pai && r->pai->chave) st.vincula(++n, idPai);
        };
        if (p.sobras) {
            chave(*p.sobras);
            for (int i : p.chaves) d.vincula(*p.sobras, ++n, p, i);
            p.sobras->executa();
        }
        chave(*p.busca);
        if (const auto rowid = p.busca->primeiroInteiro()) {
            if (p.update) {
                n = 0;
                for (int i : p.atualizados) d.vincula(*p.update, ++n, p, i);
                p.update->vincula(++n, Valor(*rowid));
                p.update->executa();
            }
            return true;
        }
    }

    n = 0;
    InstrucaoPreparada& insert = *p.insert;
    bimestre(insert);
    if (r->id) {
        if (!proximo) calculaId();
        if (r->id->maximoNovo && *proximo > r->id->maximoNovo) falha("o número do novo registro passou do limite");
        insert.vincula(++n, Valor(*proximo));
    }
    if (r->pai) insert.vincula(++n, idPai);
    for (int i : p.inseridos) d.vincula(insert, ++n, p, i);
    insert.executa();
    if (proximo) {
        Detalhe::Maior& maior = *p.maior;
        if (!maior.valor || *proximo > *maior.valor) maior.valor = *proximo;
    }
    return true;
}

void ExecucaoImportacao::recusaCaractereDeControle(const QByteArray& linha, qsizetype posicao)
{
    // A fixed-width line holds text: a control character (NUL, TAB, a stray CR, ESC…) means the
    // file is not what its layout says, and would be stored where no window shows it.
    throw FalhaDaImportacao(QStringLiteral("caractere de controle (código %1) na posição %2")
                                .arg(static_cast<unsigned char>(linha.at(posicao)))
                                .arg(posicao + 1)
                                .toStdString());
}

void ExecucaoImportacao::registraErro(int codigo)
{
    auto it = mensagens_.constFind(codigo);
    if (it == mensagens_.constEnd()) it = mensagens_.insert(codigo, BuscaMensagem(codigo));
    registraLinha(p_.importador->rotuloLog() + QString::number(numeroLinha_), QString::number(codigo) + QStringLiteral(" - ") + *it);
}

void ExecucaoImportacao::avisaCampo(const QString& campo, const QString& valor, const QString& motivo)
{
    registraLinha(p_.importador->rotuloLog() + QString::number(numeroLinha_),
                  QStringLiteral("campo %1, valor \"%2\": %3").arg(campo, valor, motivo));
    avisou_ = true;
}

void ExecucaoImportacao::registraLinha(const QString& arquivo, const QString& erro)
{
    GravaLogErro(caminhoLog_, arquivo, erro);
}

bool ExecucaoImportacao::perguntaSubstituicao(const QByteArray& cabecalho, bool existe)
{
    const bool pedido = cabecalho.size() >= 18 && cabecalho.at(17) == 'R';
    return (existe || pedido) && pergunta(QStringLiteral("Já existem dados deste movimento gravados no banco.\r"
                                                         "Deseja excluir todos os registros do bimestre?"));
}

void ExecucaoImportacao::excluiBimestre(const QStringList& tabelas)
{
    for (const QString& t : tabelas)
        estado().BancoOrgao.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(ident(t)),
                                    {estado().BimReferencia});
}

QString ExecucaoImportacao::nomeDoLog() const
{
    return CaminhoPrograma(QStringLiteral("\\") +
                           (p_.nomeLog.isEmpty() ? p_.prefixoLog +
                                                       servicos().relogio().agora().toString(QStringLiteral("ddMMyyHHmmss")) +
                                                       QStringLiteral(".LOG")
                                                 : p_.nomeLog));
}

void ExecucaoImportacao::mostraFalha(const std::exception& ex)
{
    // What failed, in the program's words: the field and its value when a field did, never the
    // database's own text.
    QString campo, valor, motivo;
    if (const auto* c = dynamic_cast<const CampoInvalido*>(&ex)) {
        campo = c->campo();
        valor = c->valor();
        motivo = c->motivo();
    } else if (const auto* b = dynamic_cast<const plataforma::db::ErroBanco*>(&ex)) {
        motivo = motivoDoBanco(*b);
    } else if (dynamic_cast<const std::logic_error*>(&ex)) {
        motivo = QStringLiteral("falha interna do programa (%1)").arg(QString::fromUtf8(ex.what()));
    } else {
        motivo = QString::fromUtf8(ex.what());
    }
    // The same fault in the log, beside the lines the checks wrote.
    if (caminhoLog_.isEmpty()) caminhoLog_ = nomeDoLog();
    const QString rotulo = p_.importador ? p_.importador->rotuloLog() : QStringLiteral("Linha ");
    GravaLogErro(caminhoLog_, naLinha_ ? rotulo + QString::number(numeroLinha_) : QStringLiteral("Arquivo"),
                 campo.isEmpty() ? motivo : QStringLiteral("campo %1, valor \"%2\": %3").arg(campo, valor, motivo));

    const Importador::CaixaDeFalha forma =
        p_.importador ? p_.importador->caixaDeFalha() : Importador::CaixaDeFalha{TextoFatal, QStringLiteral("Erro")};
    QStringList detalhes;
    if (naLinha_) detalhes << QStringLiteral("Linha: %1").arg(numeroLinha_);
    if (!campo.isEmpty()) detalhes << QStringLiteral("Campo: ") + campo << QStringLiteral("Valor: \"%1\"").arg(valor);
    detalhes << QStringLiteral("Motivo: ") + motivo;
    caixa(forma.texto + QStringLiteral("\r\r") + detalhes.join(u'\r') +
              QStringLiteral("\r\rNada foi gravado: o bimestre ficou como estava antes da importação.\r"
                             "O erro foi registrado no arquivo ") +
              caminhoLog_ + u'.',
          Icone::Critico, forma.titulo);
}

Desfecho ExecucaoImportacao::executa()
{
    const LayoutImportacao& l = *p_.layout;
    Importador* imp = p_.importador;
    serie_ = novaSerie();
    rejeitou_ = false;
    avisou_ = false;
    naLinha_ = false;
    gravadas_ = 0;
    caminhoLog_.clear();
    // The keys a run wrote are that run's own.
    for (Detalhe::Plano& plano : d_->planos) *plano.escritas = {};
    // However the run ends, the working state keeps the fields of the last line it read.
    struct Descarga {
        Detalhe& d;
        ~Descarga() { d.descarregaPersistentes(); }
    } descarga{*d_};
    bool nadaGravado = false;
    try {
        {
            LeitorLinhas leitor;
            if (!leitor.abre(p_.arquivo)) falha("o arquivo não pôde ser aberto");
            const int total = p_.totalLinhas > 0 ? p_.totalLinhas : ContaLinhas(p_.arquivo);
            const QByteArray cabecalho = leitor.proxima();
            d_->bimestre = estado().BimReferencia.toUtf8();
            // The line in hand is the reader's own bytes, not a copy: it lasts until the next is read.
            // The reader finds its first control character as it finds its end.
            QByteArray linha;
            qsizetype controle = -1;
            const auto le = [&] {
                if (leitor.fim()) falha(SemTrailer);
                const QByteArrayView v = leitor.linha();
                linha = QByteArray::fromRawData(v.data(), v.size());
                controle = leitor.controle();
            };
            le();
            numeroLinha_ = 2;
            const auto avanca = [&] {
                le();
                if (numeroLinha_ < total) ++numeroLinha_;
                if (p_.progresso) p_.progresso(numeroLinha_, total);
            };

            plataforma::db::Transacao transacao(estado().BancoOrgao);
            if (imp) {
                imp->inicia(*this, cabecalho);
                while (imp->passaPor(linha)) avanca();
            } else if (l.pergunta) {
                // Both conditions are always evaluated, as the importer always did.
                const bool existe = existeMovimento();
                if (perguntaSubstituicao(cabecalho, existe)) excluiBimestre(l.exclusoes);
            }
            caminhoLog_ = nomeDoLog();

            if (l.testaPrimeiraLinha && !linha.startsWith('1')) {
                caixa(p_.mensagemSemDados, Icone::Exclamacao);
                return Desfecho::Falha;  // nothing written, the deletions undone
            }
            // A line that cannot be written fails the whole run: the transaction goes with it.
            while (!linha.startsWith('9')) {
                naLinha_ = true;
                if (controle >= 0) recusaCaractereDeControle(linha, controle);
                if (!processa(linha)) rejeitou_ = true;
                naLinha_ = false;
                avanca();
            }
            // A run whose every line was refused saved nothing: it leaves the bimester as it was,
            // the deletions of a "Sim" undone with the transaction.
            nadaGravado = rejeitou_ && gravadas_ == 0;
            if (!nadaGravado) {
                if (imp && !rejeitou_) imp->conclui(*this);
                transacao.confirma();
            }
        }
        if (nadaGravado) {
            if (pergunta(QStringLiteral("Ocorreu um problema na importação e nenhum registro foi salvo: o bimestre ficou "
                                        "como estava.\rVerifique o(s) erro(s) no arquivo ") +
                         caminhoLog_ + QStringLiteral(". Deseja abrí-lo ? ")))
                servicos().shell().abreDocumento(caminhoLog_);
            return Desfecho::Falha;
        }
        if ((rejeitou_ || avisou_) &&
            pergunta(QStringLiteral("Ocorreu um problema na importação, porém alguns registros já foram salvos.\r"
                                    "Verifique o(s) erro(s) no arquivo ") +
                     caminhoLog_ + QStringLiteral(". Deseja abrí-lo ? ")))
            servicos().shell().abreDocumento(caminhoLog_);
        return Desfecho::Sucesso;
    } catch (const ImportacaoInterrompida&) {
        return Desfecho::Interrompida;
    } catch (const std::exception& ex) {
        // The transaction is gone by now: nothing of the run remains. Any box of the failure's
        // own has been shown.
        mostraFalha(ex);
        return Desfecho::Falha;
    }
}

}  // namespace importacao
