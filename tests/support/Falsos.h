#pragma once
// Test doubles of the small services. Each records what it was asked and answers what the
// test set.
#include "platform/servicos/Ajuda.h"
#include "platform/servicos/Encerramento.h"
#include "platform/servicos/Http.h"
#include "platform/servicos/Instancia.h"
#include "platform/servicos/Registro.h"
#include "platform/servicos/Relogio.h"
#include "platform/servicos/Shell.h"
#include "platform/servicos/ValidadorNotaFiscal.h"
#include "support/ImpressaoQt.h"

#include <QList>
#include <QStringList>
#include <optional>

// Opening documents and starting programs are only recorded. Folder and file operations are
// recorded and really done on disk (tests give temporary paths), unless `resultadoArquivos`
// is set: then nothing is touched and that result is returned.
class ShellFalso : public plataforma::Shell {
public:
    struct Chamada {
        QString operacao; // "abreDocumento", "executaPrograma", "criaPasta", "removePasta", "apagaArquivo"
        QStringList argumentos; // for executaPrograma: the program, then its arguments
        bool operator==(const Chamada&) const = default;
    };
    QList<Chamada> chamadas;
    bool resultadoAbre = true;
    plataforma::ResultadoExecucao resultadoExecuta{true, {}};
    std::optional<bool> resultadoArquivos;

    bool abreDocumento(const QString& caminhoOuEndereco) override;
    plataforma::ResultadoExecucao executaPrograma(const QString& programa, const QStringList& argumentos) override;
    bool criaPasta(const QString& caminho) override;
    bool removePasta(const QString& caminho) override;
    bool apagaArquivo(const QString& caminho) override;
};

inline void PrintTo(const ShellFalso::Chamada& c, std::ostream* os)
{
    *os << c.operacao.toStdString() << "(" << c.argumentos.join(QStringLiteral(", ")).toStdString() << ")";
}

// Answers by address; an address without an answer behaves as an unreachable site.
class HttpFalso : public plataforma::Http {
public:
    QList<plataforma::RequisicaoHttp> requisicoes;
    void responde(const QUrl& endereco, const plataforma::RespostaHttp& resposta);
    plataforma::RespostaHttp envia(const plataforma::RequisicaoHttp& requisicao) override;

private:
    QList<QPair<QUrl, plataforma::RespostaHttp>> respostas_;
};

class RegistroFalso : public plataforma::Registro {
public:
    QString versao; // empty: the setting is absent
    QString versaoInstalada() const override { return versao; }
};

// Starts at a fixed moment of the exercise year, so no test depends on the real date.
class RelogioFalso : public plataforma::Relogio {
public:
    QDateTime momento{QDate(2012, 6, 15), QTime(9, 30)};
    void defineData(const QDate& data) { momento.setDate(data); }
    QDateTime agora() const override { return momento; }
};

// Records each opening: a context id, or nullopt for the default topic.
class AjudaFalsa : public plataforma::Ajuda {
public:
    QList<std::optional<int>> aberturas;
    void mostraContexto(int contexto) override { aberturas.append(contexto); }
    void mostraIndice() override { aberturas.append(std::nullopt); }
};

class InstanciaFalsa : public plataforma::Instancia {
public:
    bool outra = false;
    bool outraEmExecucao() override { return outra; }
};

// Records the call and returns: the caller must not go on after asking for the end.
class EncerramentoFalso : public plataforma::Encerramento {
public:
    QList<int> codigos;
    bool encerrou() const { return !codigos.isEmpty(); }
    void encerra(int codigo) override { codigos.append(codigo); }
};

// The invoice-code validator: records every call with its six values and answers `resposta`,
// or throws when `falha` is set (a component missing or failing).
class ValidadorFalso : public plataforma::ValidadorNotaFiscal {
public:
    struct Chamada {
        QString numero, serie, dataEmissao;
        double valor = 0;
        QString cnpj, codigo;
        bool operator==(const Chamada&) const = default;
    };
    QList<Chamada> chamadas;
    plataforma::VerificacaoNotaFiscal resposta = plataforma::VerificacaoNotaFiscal::Valida;
    bool falha = false;

    plataforma::VerificacaoNotaFiscal ValidaCodigoAutenticador(const QString& numero, const QString& serie,
                                                               const QString& dataEmissao, double valor,
                                                               const QString& cnpj, const QString& codigo) override;
};

inline void PrintTo(const ValidadorFalso::Chamada& c, std::ostream* os)
{
    *os << "(" << c.numero.toStdString() << ", " << c.serie.toStdString() << ", " << c.dataEmissao.toStdString() << ", "
        << c.valor << ", " << c.cnpj.toStdString() << ", " << c.codigo.toStdString() << ")";
}
