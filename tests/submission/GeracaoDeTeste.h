#pragma once
// A body ready to submit: body "P001" in folder "ORG" with bimester 201205 open, its empty
// submission database export.mdb beside its database, no annex due, the report control
// recorded. The build is run through a panel that records what the window would show.
#include "support/OrgaoDeTeste.h"
#include "platform/db/Banco.h"
#include "submission/GeracaoSubmissao.h"
#include "support/RelatoriosGravados.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

// Records the status texts (each with the number of boxes shown before it) and the marks.
class PainelDeTeste : public PainelGeracao {
public:
    explicit PainelDeTeste(const DialogosRoteirizado& dialogos) : dialogos_(dialogos) {}

    struct Estado {
        QString texto;
        qsizetype caixasAntes;
    };
    QList<Estado> estados;
    QStringList marcas;  // "numero: quantidade"
    QList<bool> compressao;
    QString pasta;
    std::unique_ptr<plataforma::relatorio::ControleRelatorio> rpt = plataforma::relatorio::CriaControleRelatorio();

    void status(const QString& texto) override { estados.append({texto, dialogos_.caixas().size()}); }
    void MarcaAnexoGravado(int numero, qint32 quantidade) override
    {
        marcas << QStringLiteral("%1: %2").arg(numero).arg(quantidade);
    }
    void mostraCompressao(bool visivel) override { compressao << visivel; }
    QString destino() const override { return pasta; }
    plataforma::relatorio::ControleRelatorio& relatorio() override { return *rpt; }

    QStringList textos() const
    {
        QStringList r;
        for (const Estado& e : estados) r << e.texto;
        return r;
    }

private:
    const DialogosRoteirizado& dialogos_;
};

class GeracaoDeTeste : public OrgaoDeTeste {
protected:
    // Installed before the panel makes its report control, so its calls are recorded.
    std::unique_ptr<RelatoriosGravados> gravados = std::make_unique<RelatoriosGravados>();
    PainelDeTeste painel{dialogos};
    QTemporaryDir fora;  // the destination of the copies

    void abre(const QString& codigo = QStringLiteral("P001"), const QString& bimestre = QStringLiteral("201205"))
    {
        preparaOrgao(codigo, QStringLiteral("ORG"), bimestre);
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/export.mdb")), arquivoOrgao(QStringLiteral("export.mdb"))));
        auto& e = estado();
        e.BimReferencia = bimestre;
        e.BimestreAtual = bimestre.mid(4, 2);
        e.NomeOrgao = QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE");
        e.AnexosObrigatorios.fill(0);
        painel.pasta = QDir::toNativeSeparators(fora.path()) + QDir::separator();
    }
    void devido(std::initializer_list<int> indices)
    {
        for (int i : indices) estado().AnexosObrigatorios[size_t(i)] = 1;
    }

    QString pastaOrgao() const { return programa.arquivo(QStringLiteral("ORG")); }
    QString arquivoOrgao(const QString& nome) const { return pastaOrgao() + u'/' + nome; }

public:
    static void executa(const char* sql, const QList<plataforma::db::Valor>& valores = {})
    {
        estado().BancoOrgao.executa(QString::fromUtf8(sql), valores);
    }

    // One row of `tabela` in bimester `bimestre`, every column given a value of its declared
    // type made from `n` (so rows of different `n` never share a key), except those `fixos`
    // names (in any letter case).
    static void linhaGenerica(const QString& tabela, const QString& bimestre, int n,
                              const QMap<QString, plataforma::db::Valor>& fixos = {})
    {
        using plataforma::db::Valor;
        const auto& banco = estado().BancoOrgao;
        QStringList colunas, marcas;
        QList<Valor> valores;
        for (auto rs = banco.consulta(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {tabela});
             !rs.eof(); rs.proximo()) {
            const QString nome = rs.campo(0).paraTexto();
            const QString tipo = rs.campo(1).paraTexto();
            Valor v;
            const auto fixo = std::find_if(fixos.keyBegin(), fixos.keyEnd(), [&](const QString& k) {
                return k.compare(nome, Qt::CaseInsensitive) == 0;
            });
            if (fixo != fixos.keyEnd()) v = fixos.value(*fixo);
            else if (nome.compare(QStringLiteral("BimReferencia"), Qt::CaseInsensitive) == 0) v = bimestre;
            else if (tipo.contains(QStringLiteral("CURRENCY"))) v = Moeda::deCentavos(100 * n);
            else if (tipo.contains(QStringLiteral("INT"))) v = n;
            else if (tipo.contains(QStringLiteral("DATE"))) v = QDate(2012, 1, 1).addDays(n);
            else if (tipo.contains(QStringLiteral("BOOL"))) v = false;
            else if (tipo.contains(QStringLiteral("BLOB"))) v = QByteArray("foto");
            else if (tipo.contains(QStringLiteral("REAL")) || tipo.contains(QStringLiteral("DOUBLE"))) v = Valor(double(n));
            else v = QStringLiteral("T%1").arg(n);
            colunas << u'"' + nome + u'"';
            marcas << QStringLiteral("?");
            valores << v;
        }
        banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                      valores);
    }

protected:
    // The submission database, opened on its own.
    plataforma::db::Banco exportacao() const { return plataforma::db::Banco::abre(arquivoOrgao(QStringLiteral("export.mdb"))); }
    // Tables of export.mdb that hold rows, with their counts.
    QMap<QString, int> tabelasComLinhas() const
    {
        QMap<QString, int> r;
        const auto b = exportacao();
        for (auto rs = b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); !rs.eof(); rs.proximo()) {
            const QString t = rs.campo(0).paraTexto();
            const int n = int(b.consulta(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).campo(0).paraInteiro());
            if (n > 0) r.insert(t, n);
        }
        return r;
    }
    // Every row of a query on export.mdb, fields joined by "|".
    QStringList linhasExportacao(const QString& sql) const
    {
        QStringList r;
        for (auto rs = exportacao().consulta(sql); !rs.eof(); rs.proximo()) {
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) campos << rs.campo(i).paraTexto();
            r << campos.join(u'|');
        }
        return r;
    }

    // Runs the whole build.
    void gera()
    {
        GeracaoSubmissao g(painel);
        g.GeraBancoExportacao();
    }
};
