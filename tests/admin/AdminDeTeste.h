#pragma once
// A program folder whose catalogue knows three bodies of our own, and helpers to set a body
// up, to answer the body lookup and to read the body database.
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/db/Banco.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QDialog>
#include <QDir>
#include <tuple>

class AdminDeTeste : public OrgaoDeTeste {
protected:
    plataforma::db::Banco cadastro;

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        cadastro = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data.mdb")));
        cadastro.executa(QStringLiteral("DELETE FROM Orgaos"));
        cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        for (const auto& [codigo, nome, sigla] : {std::tuple{"PMA", "PREFEITURA DE AMORA", "P901"},
                                                  std::tuple{"CMB", "CÂMARA DE BORBA", "C902"},
                                                  std::tuple{"DOE", "DEPTO D'OESTE", "I903"}})
            cadastro.executa(QStringLiteral("INSERT INTO Orgaos (Codigo, Nome, sigla_lrf) VALUES (?, ?, ?)"),
                             {QString::fromUtf8(codigo), QString::fromUtf8(nome), QString::fromUtf8(sigla)});
        estado().BancoCadastro = cadastro;
        estado().NomeBanco = QStringLiteral("Tuvo.mdb");
        // The body lookup belongs to another subsystem; here a bare dialog stands for it and
        // each test answers it through respondeBusca.
        RegistraJanela(QStringLiteral("frmLocalizaOrgaos"), [](QWidget* pai) -> QWidget* { return new QDialog(pai); });
    }

    // Answers the next body lookup with the catalogue row of `codigo`, or closes it without a
    // choice when `codigo` is empty.
    static std::function<void(QWidget*)> respondeBusca(const QString& codigo)
    {
        return [codigo](QWidget* w) {
            auto& e = estado();
            if (!codigo.isEmpty()) {
                auto rs = e.BancoCadastro.consulta(QStringLiteral("SELECT * FROM Orgaos WHERE Codigo = ?"), {codigo});
                e.ResultadoBusca1 = rs.campo(QStringLiteral("Codigo")).paraTexto();
                e.ResultadoBusca2 = rs.campo(QStringLiteral("Nome")).paraTexto();
                e.ResultadoBusca3 = rs.campo(QStringLiteral("sigla_lrf")).paraTexto();
                e.ResultadoBusca4.clear();
                e.BuscaConfirmada = true;
                static_cast<QDialog*>(w)->accept();
            } else {
                static_cast<QDialog*>(w)->reject();
            }
        };
    }

    // The texts of the boxes shown, without the file choosers.
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.caixas())
            if (c.tipo != DialogosRoteirizado::Tipo::AbreArquivo && c.tipo != DialogosRoteirizado::Tipo::SalvaArquivo)
                r << c.texto;
        return r;
    }

    QString pastaOrgao(const QString& pasta) const { return QDir(programa.caminho()).filePath(pasta); }
    // The files of a body folder but its report definitions, which every body folder holds.
    QStringList arquivosDoOrgao(const QString& pasta) const
    {
        QStringList r = QDir(pastaOrgao(pasta)).entryList(QDir::Files);
        r.removeIf([](const QString& n) { return n.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive); });
        return r;
    }

    // One value of the body database.
    static QString valor(const QString& sql, const QList<plataforma::db::Valor>& v = {})
    {
        auto rs = estado().BancoOrgao.consulta(sql, v);
        return rs.eof() ? QStringLiteral("<sem linha>") : rs.campo(0).paraTexto();
    }
    static int conta(const QString& sql, const QList<plataforma::db::Valor>& v = {})
    {
        return estado().BancoOrgao.consulta(sql, v).contaRegistros();
    }
};
