/*
 * Writes straight into the widgets of an already built window and saves nothing, so a test can
 * still change single fields afterwards.
 */
#pragma once
// Every required field of the configuration window filled with valid values.
#include "admin/frmConfSistema.h"

#include <QComboBox>
#include <QLineEdit>

inline void PreencheConfiguracao(frmConfSistema& j)
{
    j.txtCGC->setText(QStringLiteral("11.222.333/0001-81"));
    j.txtEndereco->setText(QStringLiteral("Rua D'Ajuda, 10"));
    j.txtINome->setText(QStringLiteral("ANA"));
    // The check digits hold: the weighted sums 162 and 204 leave 8 and 6 modulo 11, giving 3 and
    // 5.
    j.txtICPF->setText(QStringLiteral("111.444.777-35"));
    j.txtITelefone->setText(QStringLiteral("1133334444"));
    // On a combo box that is not editable, setCurrentText selects a matching item and changes
    // nothing when the list lacks it.
    j.cmbFuncao->setCurrentText(QStringLiteral("PREFEITO"));
    j.txtPNome->setText(QStringLiteral("BIA"));
    j.txtPCPF->setText(QStringLiteral("111.444.777-35"));
    j.txtPTelefone->setText(QStringLiteral("1133335555"));
    j.txtcNome->setText(QStringLiteral("CAIO"));
    j.txtCCpf->setText(QStringLiteral("111.444.777-35"));
    j.txtCTelefone->setText(QStringLiteral("1133336666"));
    j.txtCData_Nascimento->setText(QStringLiteral("04/03/1970"));
    j.cmbEstadoCivil->setCurrentIndex(0);
    j.txtCLogradouro->setText(QStringLiteral("Av. Um"));
    j.txtCBairro->setText(QStringLiteral("Centro"));
    j.txtCCidade->setText(QStringLiteral("Amora"));
    j.txtCCEP->setText(QStringLiteral("11000-000"));
    j.txtCUF->setCurrentText(QStringLiteral("LU"));
}
