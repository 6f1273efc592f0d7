/*
 * Builds, fills, empties and reads the form for one person's table row, driven by a list of field
 * descriptions. The constructor makes one control per description, so position i in campos_ and in
 * controles_ is the same field, and loading and reading both rely on that pairing. carrega()
 * brings a row to the screen; colunas() and valores() hand back names and values in matching order
 * for a save. A CPF box is also checked when its editing ends.
 */
#include "frmConfSistema_Responsavel.h"

#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

using plataforma::db::Valor;

void SelecionaPorTexto(QComboBox* c, const QString& texto)
{
    if (texto.isEmpty()) return c->setCurrentIndex(-1);
    // The first match wins, so item order matters when one text sits inside another: with
    // "VICE-PREFEITO" before "PREFEITO", the text "prefeito" selects index 0.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).contains(texto, Qt::CaseInsensitive)) return c->setCurrentIndex(i);
}

PainelResponsavel::PainelResponsavel(QString tabela, QList<CampoPessoa> campos, QWidget* pai)
    : QWidget(pai), tabela_(std::move(tabela)), campos_(std::move(campos))
{
    auto* formulario = new QFormLayout(this);
    for (const CampoPessoa& c : std::as_const(campos_)) {
        QWidget* controle = nullptr;
        if (auto* membro = std::get_if<QLineEdit**>(&c.controle)) {
            auto* caixa = new QLineEdit(this);
            if (c.limite > 0) caixa->setMaxLength(c.limite);
            if (c.tipo == CampoPessoa::Data) caixa->setInputMask(QStringLiteral("99/99/9999;_"));
            if (c.tipo == CampoPessoa::Cpf)
                connect(caixa, &QLineEdit::editingFinished, this, [this, caixa] { saiCpf(caixa); });
            // The description holds the address of the window's own pointer, so this assignment
            // also sets that member; the window can use it only once the panel is built.
            controle = **membro = caixa;
        } else {
            auto* lista = new QComboBox(this);
            lista->addItems(c.itens);
            lista->setCurrentIndex(-1);
            controle = *std::get<QComboBox**>(c.controle) = lista;
        }
        controle->setObjectName(QString::fromLatin1(c.nome));
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), this);
        rotulo->setBuddy(controle);
        formulario->addRow(rotulo, controle);
        controles_.append(controle);
    }
}

void PainelResponsavel::limpa()
{
    for (QWidget* w : std::as_const(controles_)) {
        if (auto* caixa = qobject_cast<QLineEdit*>(w)) caixa->clear();
        if (auto* lista = qobject_cast<QComboBox*>(w)) lista->setCurrentIndex(-1);
    }
}

std::optional<plataforma::db::Recordset> PainelResponsavel::carrega(const plataforma::db::Banco& banco, const QString& bim)
{
    // The table name is placed in the SQL text because a parameter can stand only for a value; the
    // bimester is bound.
    auto rs = bim.isEmpty() ? banco.consulta(QStringLiteral("SELECT * FROM %1").arg(tabela_))
                            : banco.consulta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ?").arg(tabela_), {bim});
    if (rs.eof()) return std::nullopt;
    for (qsizetype i = 0; i < campos_.size(); ++i) {
        const CampoPessoa& c = campos_[i];
        const Valor& v = rs.campo(QString::fromLatin1(c.coluna));
        if (auto* lista = qobject_cast<QComboBox*>(controles_[i])) {
            SelecionaPorTexto(lista, v.paraTexto());
            continue;
        }
        auto* caixa = static_cast<QLineEdit*>(controles_[i]);
        switch (c.tipo) {
        case CampoPessoa::Cpf: caixa->setText(FormataCpfCnpj(v.paraTexto(), true)); break;
        case CampoPessoa::Data:
            caixa->setText(v.ehNulo() ? QString() : v.paraData().toString(QStringLiteral("dd/MM/yyyy")));
            break;
        default: caixa->setText(v.paraTexto()); break;
        }
    }
    // The recordset has not been moved, so the caller can still read this row's other columns.
    return rs;
}

QStringList PainelResponsavel::colunas() const
{
    QStringList r;
    for (const CampoPessoa& c : campos_) r << QString::fromLatin1(c.coluna);
    return r;
}

QList<Valor> PainelResponsavel::valores() const
{
    QList<Valor> r;
    for (qsizetype i = 0; i < campos_.size(); ++i) {
        if (auto* lista = qobject_cast<QComboBox*>(controles_[i])) {
            r << TrocaApostrofo(lista->currentText());
            continue;
        }
        const QString texto = static_cast<QLineEdit*>(controles_[i])->text();
        switch (campos_[i].tipo) {
        case CampoPessoa::Cpf: r << SoNumeros(texto); break;
        case CampoPessoa::Data: {
            // The mask's slashes remain in text() even when nothing was typed ("//"), so emptiness
            // is judged by the digits. A partly typed date goes on to the parser instead of
            // becoming Null.
            if (SoNumeros(texto).isEmpty()) {
                r << Valor();
                break;
            }
            const auto data = LeDataDigitada(texto);
            if (!data) throw std::runtime_error("Data inválida: " + texto.toStdString());
            r << *data;
            break;
        }
        default: r << TrocaApostrofo(texto); break;
        }
    }
    return r;
}

void PainelResponsavel::saiCpf(QLineEdit* caixa)
{
    // Pasted or already formatted input is reduced to digits before the check. setText() and
    // clear() do not emit editingFinished, so rewriting the box here does not call this method
    // again.
    const QString digitos = SoNumeros(caixa->text());
    if (ValidaCPF(digitos)) {
        caixa->setText(FormataCpfCnpj(digitos, true));
        return;
    }
    caixa->clear();
    plataforma::servicos().dialogos().mensagem(QStringLiteral("O número de CPF é inválido."), QStringLiteral("Erro"),
                                               plataforma::Icone::Informacao);
    // The user stays on the box the message is about.
    caixa->setFocus();
}
