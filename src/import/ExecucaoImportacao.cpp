#include "ExecucaoImportacao.h"

#include "ArquivoImportacao.h"
#include "ConversaoCampos.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/base/Cp1252.h"
#include "platform/db/TipoColuna.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <QHash>
#include <stdexcept>

namespace importacao {

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::TipoColuna;
using plataforma::db::Valor;

namespace {

// A failure of the run; any box of its own has been shown before it is thrown.
class FalhaDaImportacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void falha(const char* porque) { throw FalhaDaImportacao(porque); }

// The box that names what is wrong before the run fails (exclamation, "Erro").
[[noreturn]] void falhaComCaixa(const QString& texto)
{
    servicos().dialogos().mensagem(texto, QStringLiteral("Erro"), Icone::Exclamacao);
    falha("recusado pela conferência do registro");
}

QString comValor(const QString& modelo, const QString& valor)
{
    QString r = modelo;
    return r.replace(QStringLiteral("%1"), valor);
}

QString ident(const QString& nome) { return u'"' + nome + u'"'; }

const QString TextoFatal = QStringLiteral(
    "Ocorreu um erro fatal na importação dos registros.\r"
    "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout.");

}  // namespace

QString MensagemSemDados(int anexo)
{
    return QStringLiteral("O Arquivo selecionado não contém dados do Anexo%1.").arg(anexo, 2, 10, QLatin1Char('0'));
}

QString ChaveCampoPersistente(int anexo, const QString& campo)
{
    return QString::number(anexo) + u'/' + campo.toLower();
}

// What a run keeps while it lasts: the declared type of each column it writes.
struct ExecucaoImportacao::Detalhe {
    QHash<QString, QHash<QString, TipoColuna>> tipos;

    TipoColuna tipo(const QString& tabela, const QString& coluna)
    {
        auto it = tipos.find(tabela.toLower());
        if (it == tipos.end()) {
            QHash<QString, TipoColuna> t;
            auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {tabela});
            for (; !rs.eof(); rs.proximo())
                t.insert(rs.campo(0).paraTexto().toLower(), plataforma::db::tipoColuna(rs.campo(1).paraTexto()));
            it = tipos.insert(tabela.toLower(), t);
        }
        const auto c = it->constFind(coluna.toLower());
        if (c == it->constEnd())
            throw std::logic_error(QStringLiteral("A coluna %1.%2 não existe.").arg(tabela, coluna).toStdString());
        return *c;
    }

    // The value a field gives its column; a text the field must not hold fails the run.
    Valor valor(const RegistroLayout& r, const CampoLayout& c, const QString& texto)
    {
        const TipoColuna t = tipo(r.tabela, c.coluna);
        const auto numero = [&](const std::optional<Moeda>& m) -> Valor {
            if (!m) falha("número inválido");
            if (t == TipoColuna::Real) return Valor(m->paraDouble());
            return Valor(*m);
        };
        switch (c.conversao) {
        case Conversao::Texto: return Valor(texto);
        case Conversao::Mapa: return Valor(c.mapa.value(texto, c.mapaPadrao));
        case Conversao::Inteiro: {
            if (c.opcional && texto.trimmed().isEmpty()) return Valor();
            const auto n = LeInteiro(texto);
            if (!n) falha("número inteiro inválido");
            return Valor(*n);
        }
        case Conversao::Moeda: return numero(LeCampoMonetario(texto));
        case Conversao::Numero:
            if (c.opcional && texto.trimmed().isEmpty()) return Valor();
            return numero(LeNumeroTexto(texto));
        case Conversao::Data: {
            const auto d = LeData(texto);
            if (!d) falha("data inválida");
            return d->isNull() ? Valor() : Valor(*d);
        }
        case Conversao::Sequencia: break;
        }
        throw std::logic_error("campo sem coluna");
    }
};

ExecucaoImportacao::ExecucaoImportacao(ParametrosExecucao p) : p_(std::move(p)), d_(std::make_unique<Detalhe>()) {}

ExecucaoImportacao::~ExecucaoImportacao() = default;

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

bool ExecucaoImportacao::processa(const QByteArray& linha)
{
    const LayoutImportacao& l = *p_.layout;
    const RegistroLayout* r = &l.registros.first();
    if (l.porTipo) {
        r = l.registro(plataforma::deCp1252(linha.left(1)));
        if (!r) {
            if (l.tipoDesconhecidoFatal) falhaComCaixa(p_.mensagemSemDados);
            return true;  // a record of no known type is skipped
        }
    }
    auto& banco = estado().BancoOrgao;
    const QString& bim = estado().BimReferencia;

    QHash<QString, QString> textos;
    for (const CampoLayout& c : r->campos) {
        QString t = CampoDaLinha(linha, c.inicio, c.fim);
        if (c.apara) t = Apara(t);
        if (c.persistente) estado().CamposImportacao.insert(ChaveCampoPersistente(l.anexo, c.nome), t);
        textos.insert(c.nome.toLower(), t);
    }
    const auto texto = [&](const QString& campo) { return textos.value(campo.toLower()); };

    // Codes that must exist elsewhere, in the layout's order.
    for (const ConferenciaLayout& c : r->conferencias) {
        const QString v = texto(c.campo);
        Valor chave(v);
        if (c.inteiro) {
            const auto n = LeInteiro(v);
            if (!n) continue;  // cannot be looked up; its write fails on it
            chave = Valor(*n);
        }
        const bool existe = !banco.consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                                .arg(ident(c.tabela), ident(c.coluna)),
                                            {chave})
                                 .eof();
        if (existe) continue;
        if (!c.registra) falhaComCaixa(comValor(c.mensagem, v));
        GravaLogErro(caminhoLog_, c.assunto + QString::number(numeroLinha_),
                     QString::number(c.codigo) + QStringLiteral(" - ") + BuscaMensagem(c.codigo));
        return false;
    }

    // The parent row the line names, in the open bimester.
    Valor idPai;
    if (r->pai) {
        const PaiLayout& p = *r->pai;
        const auto origem = p.opcoes.constFind(p.seletor.isEmpty() ? QString() : texto(p.seletor));
        if (origem == p.opcoes.constEnd()) falha("seletor da origem inválido");
        auto rs = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND %3 = ? LIMIT 1")
                                     .arg(ident(origem->colunaId), ident(origem->tabela), ident(p.colunaCodigo)),
                                 {bim, texto(p.campoCodigo)});
        if (rs.eof()) falhaComCaixa(comValor(p.mensagem, texto(p.campoMensagem)));
        idPai = rs.campo(0);
    }

    // The next id, when the record numbers its rows.
    std::optional<qint64> proximo;
    const auto calculaId = [&] {
        const IdLayout& id = *r->id;
        QString sql = QStringLiteral("SELECT max(%1) FROM %2").arg(ident(id.coluna), ident(r->tabela));
        QList<Valor> v;
        if (id.porBimestre) {
            sql += QStringLiteral(" WHERE %1 = ?").arg(ident(r->colunaBimestre));
            v << Valor(bim);
        }
        const Valor maior = banco.consulta(sql, v).campo(0);
        qint64 n = maior.ehNulo() ? 1 : maior.paraInteiro() + 1;
        if (id.porBimestre && n < 1) n = 1;
        if (id.limite && n > id.limite) falha("o número do registro passou do limite");
        proximo = n;
    };
    if (r->id && (r->id->sempre || r->escrita != Escrita::PorChave)) calculaId();

    // The row of the line: found by its key, or a new one.
    std::optional<qint64> linhaExistente;
    if (r->escrita == Escrita::PorChave) {
        QStringList condicoes;
        QList<Valor> valores;
        if (!r->colunaBimestre.isEmpty()) {
            condicoes << ident(r->colunaBimestre) + QStringLiteral(" = ?");
            valores << Valor(bim);
        }
        for (const CampoLayout& c : r->campos) {
            if (!c.chave) continue;
            condicoes << ident(c.coluna) + QStringLiteral(" = ?");
            valores << d_->valor(*r, c, texto(c.nome));
        }
        if (r->pai && r->pai->chave) {
            condicoes << ident(r->pai->coluna) + QStringLiteral(" = ?");
            valores << idPai;
        }
        QString sql = QStringLiteral("SELECT rowid FROM %1").arg(ident(r->tabela));
        if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
        auto rs = banco.consulta(sql + QStringLiteral(" LIMIT 1"), valores);
        if (!rs.eof()) linhaExistente = rs.campo(0).paraInteiro();
    }

    if (linhaExistente) {
        QStringList sets;
        QList<Valor> valores;
        for (const CampoLayout& c : r->campos) {
            if (c.coluna.isEmpty() || c.chave || c.soNovo) continue;
            sets << ident(c.coluna) + QStringLiteral(" = ?");
            valores << d_->valor(*r, c, texto(c.nome));
        }
        if (!sets.isEmpty()) {
            valores << Valor(*linhaExistente);
            banco.executa(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(ident(r->tabela), sets.join(u',')),
                          valores);
        }
        return true;
    }

    QStringList colunas;
    QList<Valor> valores;
    if (!r->colunaBimestre.isEmpty()) {
        colunas << ident(r->colunaBimestre);
        valores << Valor(bim);
    }
    if (r->id) {
        if (!proximo) calculaId();
        if (r->id->maximoNovo && *proximo > r->id->maximoNovo) falha("o número do novo registro passou do limite");
        colunas << ident(r->id->coluna);
        valores << Valor(*proximo);
    }
    if (r->pai) {
        colunas << ident(r->pai->coluna);
        valores << idPai;
    }
    for (const CampoLayout& c : r->campos) {
        if (c.coluna.isEmpty()) continue;
        colunas << ident(c.coluna);
        valores << d_->valor(*r, c, texto(c.nome));
    }
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(ident(r->tabela), colunas.join(u','), marcas.join(u',')),
                  valores);
    return true;
}

Desfecho ExecucaoImportacao::executa()
{
    const LayoutImportacao& l = *p_.layout;
    auto& dlg = servicos().dialogos();
    rejeitou_ = false;
    try {
        {
            LeitorLinhas leitor;
            if (!leitor.abre(p_.arquivo)) falha("o arquivo não pôde ser aberto");
            const int total = p_.totalLinhas > 0 ? p_.totalLinhas : ContaLinhas(p_.arquivo);
            const QByteArray cabecalho = leitor.proxima();
            QByteArray linha = leitor.proxima();

            plataforma::db::Transacao transacao(estado().BancoOrgao);
            if (l.pergunta) {
                // Both conditions are always evaluated, as the importer always did.
                const bool existe = existeMovimento();
                const bool pedido = cabecalho.size() >= 18 && cabecalho.at(17) == 'R';
                if ((existe || pedido) &&
                    dlg.pergunta(QStringLiteral("Já existem dados deste movimento gravados no banco.\r"
                                                "Deseja excluir todos os registros do bimestre?"),
                                 TituloPrograma(), Icone::Nenhum)) {
                    for (const QString& t : l.exclusoes)
                        estado().BancoOrgao.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(ident(t)),
                                                    {estado().BimReferencia});
                }
            }
            numeroLinha_ = 2;
            caminhoLog_ = CaminhoPrograma(QStringLiteral("\\") + p_.prefixoLog +
                                          servicos().relogio().agora().toString(QStringLiteral("ddMMyyHHmmss")) +
                                          QStringLiteral(".LOG"));

            if (l.testaPrimeiraLinha && !linha.startsWith('1')) {
                dlg.mensagem(p_.mensagemSemDados, QStringLiteral("Erro"), Icone::Exclamacao);
                return Desfecho::Falha;  // nothing written, the deletions undone
            }
            while (!linha.startsWith('9')) {
                if (!processa(linha)) rejeitou_ = true;
                linha = leitor.proxima();
                if (numeroLinha_ < total) ++numeroLinha_;
                if (p_.progresso) p_.progresso(numeroLinha_, total);
            }
            transacao.confirma();
        }
        if (rejeitou_ &&
            dlg.pergunta(QStringLiteral("Ocorreu um problema na importação, porém alguns registros já foram salvos.\r"
                                        "Verifique o(s) erro(s) no arquivo ") +
                             caminhoLog_ + QStringLiteral(". Deseja abrí-lo ? "),
                         TituloPrograma(), Icone::Nenhum))
            servicos().shell().abreDocumento(caminhoLog_);
        return Desfecho::Sucesso;
    } catch (const std::exception&) {
        // The transaction is gone by now: nothing of the run remains.
        dlg.mensagem(TextoFatal, QStringLiteral("Erro"), Icone::Critico);
        return Desfecho::Falha;
    }
}

}  // namespace importacao
