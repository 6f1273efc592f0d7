-- Core tables of the submission database (export.mdb): the body record and the three
-- responsible persons, copied from the body database on every submission. They keep the body
-- database's columns, in the same order.

CREATE TABLE tabChave (
    Codigo_tabOrgaos      TEXT COLLATE NOCASE,
    VersaoAtualAplicativo TEXT COLLATE NOCASE,
    RevisaoAtual          TEXT COLLATE NOCASE,
    CGC                   TEXT COLLATE NOCASE,
    Logradouro            TEXT COLLATE NOCASE,
    Complemento           TEXT COLLATE NOCASE,
    CEP                   TEXT COLLATE NOCASE,
    Bairro                TEXT COLLATE NOCASE,
    Cidade                TEXT COLLATE NOCASE,
    UF                    TEXT COLLATE NOCASE,
    Email                 TEXT COLLATE NOCASE,
    Telefone              TEXT COLLATE NOCASE,
    backup                BOOLEAN,
    IntegradoSet          BOOLEAN,
    NaoMostraTutorial     BOOLEAN,
    NaoMostraAviso        BOOLEAN,
    PlanoContas_1R        TEXT COLLATE NOCASE,
    BimReferencia         TEXT COLLATE NOCASE
);

CREATE TABLE tabResponsavelInformacao (
    BimReferencia TEXT COLLATE NOCASE NOT NULL,
    Nome          TEXT COLLATE NOCASE,
    CPF           TEXT COLLATE NOCASE,
    Funcao        TEXT COLLATE NOCASE,
    ID            TEXT COLLATE NOCASE,
    Email         TEXT COLLATE NOCASE,
    Telefone      TEXT COLLATE NOCASE,
    Celular       TEXT COLLATE NOCASE,
    Logradouro    TEXT COLLATE NOCASE,
    Complemento   TEXT COLLATE NOCASE,
    CEP           TEXT COLLATE NOCASE,
    Bairro        TEXT COLLATE NOCASE,
    Cidade        TEXT COLLATE NOCASE,
    UF            TEXT COLLATE NOCASE,
    PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabResponsavelPreenchimento (
    BimReferencia                TEXT COLLATE NOCASE NOT NULL,
    Nome                         TEXT COLLATE NOCASE,
    CPF                          TEXT COLLATE NOCASE,
    Funcao                       TEXT COLLATE NOCASE,
    ID                           TEXT COLLATE NOCASE,
    Email                        TEXT COLLATE NOCASE,
    Telefone                     TEXT COLLATE NOCASE,
    Celular                      TEXT COLLATE NOCASE,
    Logradouro                   TEXT COLLATE NOCASE,
    Complemento                  TEXT COLLATE NOCASE,
    CEP                          TEXT COLLATE NOCASE,
    Bairro                       TEXT COLLATE NOCASE,
    Cidade                       TEXT COLLATE NOCASE,
    UF                           TEXT COLLATE NOCASE,
    CaminhoArquivoComprovacaoRel TEXT COLLATE NOCASE,
    CaminhoArquivoComprovacaoRgf TEXT COLLATE NOCASE,
    ArquivoComprovacaoRel        BLOB,
    ArquivoComprovacaoRgf        BLOB,
    PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabResponsavelContabilidade (
    BimReferencia   TEXT COLLATE NOCASE NOT NULL,
    CPF             TEXT COLLATE NOCASE,
    Nome            TEXT COLLATE NOCASE,
    Profissao       TEXT COLLATE NOCASE,
    RG              TEXT COLLATE NOCASE,
    Email           TEXT COLLATE NOCASE,
    Telefone        TEXT COLLATE NOCASE,
    Celular         TEXT COLLATE NOCASE,
    Data_Nascimento DATE,
    Estado_Civil    TEXT COLLATE NOCASE,
    Logradouro      TEXT COLLATE NOCASE,
    Complemento     TEXT COLLATE NOCASE,
    CEP             TEXT COLLATE NOCASE,
    Bairro          TEXT COLLATE NOCASE,
    Cidade          TEXT COLLATE NOCASE,
    UF              TEXT COLLATE NOCASE,
    PRIMARY KEY (BimReferencia)
);
