#include "ArquivoImportacao.h"

#include <QFile>
#include <sqlite3.h>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace bancada {

QByteArray CabecalhoImportacao(const QString& palavra, const QString& bimestre, const QString& orgao)
{
    QByteArray c(160, ' ');
    c.replace(1, palavra.size(), palavra.toLatin1());
    c.replace(11, 6, bimestre.toLatin1());
    c.replace(36, 4, orgao.toLatin1());
    return c;
}

void GravaArquivoImportacao(const QString& caminho, const QByteArray& cabecalho, int linhas,
                            const std::function<QByteArray(int)>& linha)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("não foi possível gravar " + caminho.toStdString());
    f.write(cabecalho + "\r\n");
    for (int i = 0; i < linhas; ++i) f.write(linha(i) + "\r\n");
    f.write(QByteArray("9").leftJustified(160, ' ') + "\r\n");
}

namespace {
void confere(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// Windows-1252's 0x80–0x9F (0: undefined, kept as the Latin-1 control it stands on).
constexpr char16_t Cp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 bytes [i, f) as UTF-8 into `saida` (reused from line to line).
void paraUtf8(const char* i, const char* f, std::string& saida)
{
    saida.clear();
    for (; i < f; ++i) {
        const auto b = static_cast<unsigned char>(*i);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0 && Cp1252Alto[b - 0x80]) c = Cp1252Alto[b - 0x80];
        if (c < 0x80) {
            saida += char(c);
        } else if (c < 0x800) {
            saida += char(0xC0 | (c >> 6));
            saida += char(0x80 | (c & 0x3F));
        } else {
            saida += char(0xE0 | (c >> 12));
            saida += char(0x80 | ((c >> 6) & 0x3F));
            saida += char(0x80 | (c & 0x3F));
        }
    }
}

// A money field as the import reads it: spaces, a sign before or after (not both), digits with
// an optional decimal comma, in hundredths. False for anything else.
bool leCentavos(const char* i, const char* f, qint64& centavos)
{
    while (i < f && *i == ' ') ++i;
    while (f > i && f[-1] == ' ') --f;
    bool negativo = false, sinal = false;
    if (i < f && (*i == '-' || *i == '+')) {
        negativo = *i++ == '-';
        sinal = true;
        while (i < f && *i == ' ') ++i;
    }
    if (i < f && (f[-1] == '-' || f[-1] == '+')) {
        if (sinal) return false;
        negativo = f[-1] == '-';
        --f;
        while (f > i && f[-1] == ' ') --f;
    }
    if (i == f) return false;
    qint64 v = 0;
    int digitos = 0;
    bool virgula = false;
    for (; i < f; ++i) {
        if (*i == ',' && !virgula && digitos > 0 && i + 1 < f) {
            virgula = true;
            continue;
        }
        if (*i < '0' || *i > '9' || ++digitos > 18) return false;
        v = v * 10 + (*i - '0');
    }
    centavos = negativo ? -v : v;
    return true;
}
}  // namespace

int InsereDireto(const QString& banco, const QString& arquivo, const QString& sqlInsert, const QList<ColunaDireta>& colunas,
                 qint64 primeiroContador)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    sqlite3* db = nullptr;
    confere(sqlite3_open(banco.toUtf8().constData(), &db), db);
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    const QByteArray sql = sqlInsert.toUtf8();
    confere(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr), db);
    f.readLine();  // header
    int n = 0;
    std::vector<std::string> textos(size_t(colunas.size()));
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        if (l.startsWith('9')) break;
        if (l.endsWith('\n')) l.chop(1);
        if (l.endsWith('\r')) l.chop(1);
        for (int c = 0; c < colunas.size(); ++c) {
            const ColunaDireta& k = colunas[c];
            if (k.contador) {
                sqlite3_bind_int64(st, c + 1, primeiroContador + n);
            } else if (k.inicio == 0) {
                if (k.constante.typeId() == QMetaType::QString) {
                    const QByteArray t = k.constante.toString().toUtf8();
                    sqlite3_bind_text(st, c + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_int64(st, c + 1, k.constante.toLongLong());
                }
            } else {
                const char* i = l.constData() + std::min<qsizetype>(k.inicio - 1, l.size());
                const char* fim = l.constData() + std::min<qsizetype>(k.fim, l.size());
                if (k.centavos) {
                    qint64 centavos = 0;
                    if (!leCentavos(i, fim, centavos)) throw std::runtime_error("valor inválido na linha " + std::to_string(n + 2));
                    sqlite3_bind_int64(st, c + 1, centavos * 100);
                } else {
                    while (i < fim && *i == ' ') ++i;
                    while (fim > i && fim[-1] == ' ') --fim;
                    std::string& t = textos[size_t(c)];
                    paraUtf8(i, fim, t);
                    sqlite3_bind_text(st, c + 1, t.data(), int(t.size()), SQLITE_STATIC);
                }
            }
        }
        confere(sqlite3_step(st), db);
        sqlite3_reset(st);
        ++n;
    }
    sqlite3_finalize(st);
    confere(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return n;
}

namespace {

// The bytes [i, f) of a line, by 1-based positions, both included (short where the line ends).
struct Corte {
    const char* i;
    const char* f;
};
Corte corta(const QByteArray& l, int de, int ate)
{
    const char* b = l.constData();
    return {b + std::min<qsizetype>(de - 1, l.size()), b + std::min<qsizetype>(ate, l.size())};
}
Corte semBrancos(Corte c)
{
    while (c.i < c.f && *c.i == ' ') ++c.i;
    while (c.f > c.i && c.f[-1] == ' ') --c.f;
    return c;
}
bool branco(Corte c) { return semBrancos(c).i == semBrancos(c).f; }

// A code as the checks compare it, appended to `k`: without its trailing blanks, ASCII letters
// lowered (the body's text columns ignore case), ended by a separator.
void acrescentaCodigo(std::string& k, const char* i, const char* f)
{
    while (f > i && f[-1] == ' ') --f;
    for (; i < f; ++i) k += (*i >= 'A' && *i <= 'Z') ? char(*i + ('a' - 'A')) : *i;
    k += '\x1f';
}

// The registry's codes (the columns of every row of the query, joined) into `codigos`.
void leCodigos(sqlite3* db, const char* sql, const QByteArray& bimestre, std::unordered_set<std::string>& codigos)
{
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_text(st, 1, bimestre.constData(), int(bimestre.size()), SQLITE_STATIC);
    std::string k;
    while (sqlite3_step(st) == SQLITE_ROW) {
        k.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            acrescentaCodigo(k, t, t + sqlite3_column_bytes(st, c));
        }
        codigos.insert(k);
    }
    sqlite3_finalize(st);
}

class Instrucao {
public:
    Instrucao(sqlite3* db, const char* sql) : db_(db) { confere(sqlite3_prepare_v2(db, sql, -1, &st_, nullptr), db); }
    ~Instrucao() { sqlite3_finalize(st_); }
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;
    void texto(int n, const std::string& t) { sqlite3_bind_text(st_, n, t.data(), int(t.size()), SQLITE_STATIC); }
    void texto(int n, const QByteArray& t) { sqlite3_bind_text(st_, n, t.constData(), int(t.size()), SQLITE_STATIC); }
    void inteiro(int n, qint64 v) { sqlite3_bind_int64(st_, n, v); }
    void nulo(int n) { sqlite3_bind_null(st_, n); }
    // Runs it; gives the rows changed.
    int executa()
    {
        confere(sqlite3_step(st_), db_);
        sqlite3_reset(st_);
        return sqlite3_changes(db_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace

int ImportaDespesaDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    sqlite3* db = nullptr;
    confere(sqlite3_open(banco.toUtf8().constData(), &db), db);
    confere(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    const QByteArray bim = bimestre.toUtf8();
    int n = 0;
    {
        std::unordered_set<std::string> categorias, grupos, modalidades, elementos, funcoes, subfuncoes, fontes, projetos,
            institucionais, linhas;
        leCodigos(db, "SELECT Codigo FROM tabDespesaCategoriaEconomica", bim, categorias);
        leCodigos(db, "SELECT Codigo FROM tabDespesaGrupoDespesa", bim, grupos);
        leCodigos(db, "SELECT Codigo FROM tabDespesaModalidadeAplicacao", bim, modalidades);
        leCodigos(db, "SELECT Codigo FROM tabDespesaElementoDespesa", bim, elementos);
        leCodigos(db, "SELECT Codigo FROM tabDespFuncFuncao", bim, funcoes);
        leCodigos(db, "SELECT Codigo FROM tabDespFuncSubFuncao", bim, subfuncoes);
        leCodigos(db, "SELECT Fonte FROM tabFonte WHERE BimReferencia = ?", bim, fontes);
        leCodigos(db, "SELECT Programa, Projeto FROM tabProjeto", bim, projetos);
        leCodigos(db, "SELECT Codigo FROM tabInstitucional", bim, institucionais);
        leCodigos(db,
                  "SELECT Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
                  "Codigo_tabDespesaElementoDespesa, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
                  "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao FROM tabDespesaMovimento WHERE BimReferencia = ?",
                  bim, linhas);

        // A registry row takes the line's description, or is made when the bimester has none of its code.
        Instrucao descrevePrograma(db, "UPDATE tabPrograma SET descricao = ? WHERE bimreferencia = ? AND Programa = ?");
        Instrucao novoPrograma(db, "INSERT INTO tabPrograma (bimreferencia, Programa, descricao) VALUES (?, ?, ?)");
        Instrucao descreveProjeto(db, "UPDATE tabProjeto SET descricao = ? WHERE bimreferencia = ? AND Programa = ? AND Projeto = ?");
        Instrucao novoProjeto(db, "INSERT INTO tabProjeto (bimreferencia, Programa, Projeto, descricao) VALUES (?, ?, ?, ?)");
        Instrucao descreveUnidade(db, "UPDATE tabInstitucional SET descricao = ? WHERE BimReferencia = ? AND Codigo = ?");
        Instrucao novaUnidade(db, "INSERT INTO tabInstitucional (BimReferencia, Codigo, descricao) VALUES (?, ?, ?)");
        Instrucao despesa(db,
                          "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
                          "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, "
                          "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, Codigo_Funcao, "
                          "Codigo_SubFuncao, ValorDotInicial, ValorDotAtualizada, ValorCredAdcionais, ValorEmpBimestre, "
                          "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

        // The key fields in the order of the row's columns (and of the key), then the amounts.
        constexpr std::array<std::pair<int, int>, 10> codigos{
            {{3, 3}, {4, 4}, {5, 6}, {7, 8}, {10, 12}, {13, 22}, {28, 37}, {38, 47}, {23, 24}, {25, 27}}};
        enum { Categoria, Grupo, Modalidade, Elemento, Fonte, Institucional, Programa, Atividade, Funcao, SubFuncao };
        std::array<std::string, 10> textos;
        std::string codigo, descricao, chave, texto;
        const auto registrado = [&](const std::unordered_set<std::string>& s, Corte c) {
            codigo.clear();
            acrescentaCodigo(codigo, c.i, c.f);
            return s.count(codigo) > 0;
        };
        // The description at its 255 characters, padded with blanks.
        const auto descreve = [&](const QByteArray& l, int de) {
            const Corte c = corta(l, de, de + 254);
            paraUtf8(c.i, c.f, descricao);
            descricao.append(size_t(255 - (c.f - c.i)), ' ');
        };
        const auto falha = [&](const char* porque) {
            throw std::runtime_error(std::string(porque) + " na linha " + std::to_string(n + 2));
        };

        f.readLine();  // header
        while (!f.atEnd()) {
            QByteArray l = f.readLine();
            if (l.startsWith('9')) break;
            if (l.endsWith('\n')) l.chop(1);
            if (l.endsWith('\r')) l.chop(1);
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            if (tipo == '1' || tipo == '3') {
                const Corte c = semBrancos(corta(l, 2, 11));
                paraUtf8(c.i, c.f, texto);
                descreve(l, 12);
                Instrucao& descreveRegistro = tipo == '1' ? descrevePrograma : descreveUnidade;
                Instrucao& novoRegistro = tipo == '1' ? novoPrograma : novaUnidade;
                descreveRegistro.texto(1, descricao);
                descreveRegistro.texto(2, bim);
                descreveRegistro.texto(3, texto);
                if (descreveRegistro.executa() == 0) {
                    novoRegistro.texto(1, bim);
                    novoRegistro.texto(2, texto);
                    novoRegistro.texto(3, descricao);
                    novoRegistro.executa();
                }
                if (tipo == '3') {
                    codigo.clear();
                    acrescentaCodigo(codigo, c.i, c.f);
                    institucionais.insert(codigo);
                }
                continue;
            }
            if (tipo == '2') {
                const Corte programa = corta(l, 2, 11), projeto = corta(l, 12, 21);
                // Both codes at their whole width, padded with blanks.
                paraUtf8(programa.i, programa.f, textos[0]);
                textos[0].append(size_t(10 - (programa.f - programa.i)), ' ');
                paraUtf8(projeto.i, projeto.f, textos[1]);
                textos[1].append(size_t(10 - (projeto.f - projeto.i)), ' ');
                descreve(l, 22);
                descreveProjeto.texto(1, descricao);
                descreveProjeto.texto(2, bim);
                descreveProjeto.texto(3, textos[0]);
                descreveProjeto.texto(4, textos[1]);
                if (descreveProjeto.executa() == 0) {
                    novoProjeto.texto(1, bim);
                    novoProjeto.texto(2, textos[0]);
                    novoProjeto.texto(3, textos[1]);
                    novoProjeto.texto(4, descricao);
                    novoProjeto.executa();
                }
                codigo.clear();
                acrescentaCodigo(codigo, programa.i, programa.f);
                acrescentaCodigo(codigo, projeto.i, projeto.f);
                projetos.insert(codigo);
                continue;
            }
            if (tipo != '4') falha("registro desconhecido");
            std::array<Corte, 10> c;
            for (size_t k = 0; k < c.size(); ++k) c[k] = corta(l, codigos[k].first, codigos[k].second);
            if (branco(c[Categoria]) || branco(c[Grupo]) || branco(c[Modalidade]) || branco(c[Elemento])) falha("código em branco");
            if (!registrado(categorias, c[Categoria]) || !registrado(grupos, c[Grupo]) || !registrado(modalidades, c[Modalidade]) ||
                !registrado(fontes, c[Fonte]) || !registrado(funcoes, c[Funcao]) || !registrado(subfuncoes, c[SubFuncao]) ||
                !registrado(institucionais, c[Institucional]) || !registrado(elementos, c[Elemento]))
                falha("código não cadastrado");
            codigo.clear();
            acrescentaCodigo(codigo, c[Programa].i, c[Programa].f);
            acrescentaCodigo(codigo, c[Atividade].i, c[Atividade].f);
            if (!projetos.count(codigo)) falha("projeto não cadastrado");
            chave.clear();
            for (const Corte& k : c) acrescentaCodigo(chave, k.i, k.f);
            if (linhas.count(chave)) falha("linha repetida");
            // The seven amounts in hundredths; a blank one is 0.
            qint64 valores[7];
            for (int v = 0; v < 7; ++v) {
                const Corte m = corta(l, 48 + 14 * v, 61 + 14 * v);
                valores[v] = 0;
                if (!branco(m) && !leCentavos(m.i, m.f, valores[v])) falha("valor inválido");
            }
            if (valores[3] < valores[2] || valores[5] < valores[4]) falha("exercício menor que o bimestre");

            int p = 0;
            despesa.texto(++p, bim);
            // Each code at its whole width, padded with blanks.
            for (size_t k = 0; k < c.size(); ++k) {
                paraUtf8(c[k].i, c[k].f, textos[k]);
                textos[k].append(size_t(codigos[k].second - codigos[k].first + 1 - (c[k].f - c[k].i)), ' ');
                despesa.texto(++p, textos[k]);
            }
            despesa.inteiro(++p, valores[0] * 100);
            despesa.inteiro(++p, valores[1] * 100);
            if (branco(corta(l, 62, 75)))
                despesa.nulo(++p);
            else
                despesa.inteiro(++p, (valores[1] - valores[0]) * 100);
            for (int v = 2; v < 7; ++v) despesa.inteiro(++p, valores[v] * 100);
            despesa.executa();
            linhas.insert(chave);
            ++n;
        }

        // Anexo 02: the bimester's expenditure summed by classification and budget type.
        Instrucao apaga(db, "DELETE FROM tabDespFuncMovimento WHERE BimReferencia = ?");
        apaga.texto(1, bim);
        apaga.executa();
        Instrucao anexo02(db,
                          "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                          "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                          "Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
                          "ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                          "SELECT ?1, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                          "Codigo_Funcao, Codigo_SubFuncao, "
                          "CASE WHEN CAST(trim(Codigo_tabDespesaCategoriaEconomica) AS INTEGER) <= 4 THEN '2' ELSE '1' END AS tipo, "
                          "SUM(ValorDotInicial), SUM(ValorDotAtualizada), SUM(ValorEmpBimestre), SUM(ValorEmpExercicio), "
                          "SUM(ValorLiqBimestre), SUM(ValorLiqExercicio), SUM(ValorRPNP) "
                          "FROM tabDespesaMovimento WHERE BimReferencia = ?1 "
                          "GROUP BY Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                          "Codigo_Funcao, Codigo_SubFuncao, tipo");
        anexo02.texto(1, bim);
        anexo02.executa();
    }
    confere(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return n;
}

}  // namespace bancada
