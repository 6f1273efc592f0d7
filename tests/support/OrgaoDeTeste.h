#pragma once
// The body every window test works on: a fresh program folder with one body set up in it (the
// catalogue names the body, its folder holds a copy of the empty body database, and the
// working state describes it as start-up would leave it), with helpers to write and read its
// database. Every subsystem's tests derive their fixtures from it.
//
//     class Despesa : public OrgaoDeTeste {};
//     TEST_F(Despesa, ...) { abreBimestre("P001", "201203"); executa({"INSERT ..."}); EXPECT_EQ(linhas("SELECT ..."), ...); }
#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "support/ProgramaTemporario.h"
#include "support/TesteComServicos.h"

#include <QDir>
#include <QFile>
#include <QStringList>

class OrgaoDeTeste : public TesteComServicos {
protected:
    ProgramaTemporario programa;

    // A test's databases are thrown away with its folder: the connections the fixture opens do
    // not wait for the disk at each commit (that wait was most of a short test's time). What the
    // program opens by itself keeps its own setting.
    static plataforma::db::Banco abreSemEsperarODisco(const QString& caminho)
    {
        auto banco = plataforma::db::Banco::abre(caminho);
        banco.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        return banco;
    }

    // Sets the body up on the machine (catalogue row and folder with its database) and, with
    // `abrir`, opens both databases as start-up does.
    void preparaOrgao(const QString& codigo, const QString& pasta, const QString& bimestreAberto = QStringLiteral("201203"),
                      bool abrir = true)
    {
        const QString destino = QDir(programa.caminho()).filePath(pasta.trimmed());
        ASSERT_TRUE(QDir().mkpath(destino));
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), destino + QStringLiteral("/Tuvo.mdb")));
        programa.copiaRelatorios(destino);
        auto cadastro = abreSemEsperarODisco(programa.arquivo(QStringLiteral("data.mdb")));
        cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"), {codigo, pasta});
        auto orgao = abreSemEsperarODisco(destino + QStringLiteral("/Tuvo.mdb"));
        if (!bimestreAberto.isEmpty())
            orgao.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES (?, 'ABERTO')"),
                          {bimestreAberto});
        if (!abrir) return;
        auto& e = estado();
        e.NomeBanco = QStringLiteral("Tuvo.mdb");
        e.BancoCadastro = cadastro;
        e.PastaDados = u'\\' + pasta.trimmed() + u'\\';
        e.PastaOrgao = pasta;
        e.CodigoOrgao = codigo;
        e.BancoOrgao = orgao;
    }

    // A body of code `codigoOrgao` in folder `pasta`, open on `bimestre` (working state included).
    void abreBimestre(const QString& codigoOrgao, const QString& bimestre, const QString& pasta = QStringLiteral("ORGAO"))
    {
        preparaOrgao(codigoOrgao, pasta, bimestre);
        estado().BimReferencia = bimestre;
        estado().BimestreAtual = bimestre.mid(4, 2);
    }

    // Runs each statement on the body database.
    static void executa(const QList<const char*>& sqls)
    {
        for (const char* s : sqls) estado().BancoOrgao.executa(QString::fromUtf8(s));
    }
    // Every row of the query, its fields joined by "|"; money as pt-BR plain text ("1234,5").
    static QStringList linhas(const QString& sql, const QList<plataforma::db::Valor>& valores = {})
    {
        QStringList r;
        for (auto rs = estado().BancoOrgao.consulta(sql, valores); !rs.eof(); rs.proximo()) {
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) campos << rs.campo(i).paraTexto();
            r << campos.join(u'|');
        }
        return r;
    }

    // A user of a group holding `permissoes`; the user is made the current one.
    void usuarioComPermissoes(const QString& nome, const QString& permissoes)
    {
        auto& b = estado().BancoOrgao;
        b.executa(QStringLiteral("INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES ('07', 'TESTE', ?)"),
                  {permissoes});
        b.executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, Codigo_tabGrupos) "
                                 "VALUES ('007', ?, ?, '', '07')"),
                  {nome, nome});
        estado().UsuarioAtual = nome;
    }

    void SetUp() override
    {
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
    }
    void TearDown() override { EstadoTrabalho::reinicia(); }
};
