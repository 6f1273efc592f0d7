#include "Janelas.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "frmMenu.h"

#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

QString TituloPrograma() { return QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL); }

// The windows of the core itself (JanelasNucleo.cpp).
QHash<QString, FabricaJanela> JanelasDoNucleo();

namespace {
QHash<QString, FabricaJanela>& registro()
{
    static QHash<QString, FabricaJanela> r = JanelasDoNucleo();
    return r;
}
}  // namespace

void RegistraJanela(const QString& nome, FabricaJanela fabrica) { registro().insert(nome, std::move(fabrica)); }

bool JanelaDisponivel(const QString& nome) { return registro().contains(nome); }

QWidget* CriaJanela(const QString& nome, QWidget* pai)
{
    const auto it = registro().constFind(nome);
    return it == registro().constEnd() ? nullptr : (*it)(pai);
}

void MensagemJanelaIndisponivel(const QString& descricao)
{
    QString texto = descricao;
    texto.remove(u'&');
    Mensagem(QStringLiteral("A janela \"%1\" não está disponível nesta versão do programa.").arg(texto.trimmed()));
}

bool AbreModal(const QString& nome, QWidget* pai, const QString& descricao,
               const std::function<void(QWidget*)>& prepara, const std::function<void(QWidget*)>& depois)
{
    std::unique_ptr<QWidget> janela(CriaJanela(nome, pai));
    auto* dialogo = qobject_cast<QDialog*>(janela.get());
    if (!dialogo) {
        MensagemJanelaIndisponivel(descricao);
        return false;
    }
    if (prepara) prepara(dialogo);
    dialogo->exec();
    if (depois) depois(dialogo);
    return true;
}

QWidget* AbreNaoModal(const QString& nome, QWidget* pai, const QString& descricao,
                      const std::function<void(QWidget*)>& prepara)
{
    QWidget* janela = CriaJanela(nome, nullptr);
    if (!janela) {
        MensagemJanelaIndisponivel(descricao);
        return nullptr;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    if (prepara) prepara(janela);
    auto* menu = qobject_cast<frmMenu*>(pai);
    if (menu && menu->areaTrabalho()) {
        // A window that chose its own size keeps it inside the work area (the frame is added
        // around it), as far as the area allows.
        const bool temTamanho = janela->testAttribute(Qt::WA_Resized);
        const QSize tamanho = janela->size();
        QMdiSubWindow* sub = menu->areaTrabalho()->addSubWindow(janela);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        if (temTamanho) {
            const QSize moldura = sub->size() - janela->size();
            sub->resize((tamanho + moldura).boundedTo(menu->areaTrabalho()->viewport()->size()));
        }
    } else {
        janela->setParent(pai, Qt::Window);
        janela->show();
    }
    return janela;
}
