#pragma once
// The main window after a login, driven as a user would: the login window and the
// annexes-due window are answered when they open.
#include "SenhasRapidas.h"
#include "core/Acesso.h"
#include "core/frmMenu.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

class SessaoDeTeste : public OrgaoDeTeste {
protected:
    std::unique_ptr<frmMenu> janela;

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        estado().InicioConcluido = true;
        // A login re-makes a digest of fewer iterations than the program's: at the program's
        // count each would take a noticeable time.
        DefineIteracoesSenha(IteracoesDeTeste);
    }
    void TearDown() override
    {
        janela.reset();
        OrgaoDeTeste::TearDown();
    }

    // Fills the login window and presses "&Ok"; the window must close by itself.
    static std::function<void(QWidget*)> login(const QString& nome, const QString& senha)
    {
        return [nome, senha](QWidget* w) {
            auto* user = encontra<QLineEdit>(w, QStringLiteral("txtUser"));
            user->clear();
            digita(user, nome);
            digita(encontra<QLineEdit>(w, QStringLiteral("txtSenha")), senha);
            clica(encontra<QPushButton>(w, QStringLiteral("Command1")));
        };
    }
    static void fecha(QWidget* w) { clica(encontra<QPushButton>(w, QStringLiteral("cmdOk"))); }

    // Creates the main window and runs its load with a successful login.
    void entra(const QString& nome = QStringLiteral("ADMIN"), const QString& senha = QStringLiteral("ADMIN"))
    {
        janela = std::make_unique<frmMenu>();
        auto a = aoAbrirModal(login(nome, senha));
        auto b = aoAbrirModal(fecha);
        ASSERT_TRUE(janela->Form_Load());
    }
};
