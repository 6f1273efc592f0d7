-- Fiscal targets (Anexos 29 to 37), budget detail (38) and public-private partnerships (39).
-- The forms insert without naming columns, so the order below is part of the format; the
-- column names carry the years of an older layout, as the forms use them.

CREATE TABLE tabAnexo29Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Valor_corrente_2006 CURRENCY,
  Valor_constante_2006 CURRENCY,
  Porc_a REAL,
  Valor_corrente_2007 CURRENCY,
  Valor_constante_2007 CURRENCY,
  Porc_b REAL,
  Valor_corrente_2008 CURRENCY,
  Valor_constante_2008 CURRENCY,
  Porc_c REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo30Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Meta_previstas CURRENCY,
  Porc_a REAL,
  Meta_Realizada CURRENCY,
  Porc_b REAL,
  Varaicao CURRENCY,
  Porc_c REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo31Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  v2004 CURRENCY,
  v2005 CURRENCY,
  Porc_a REAL,
  v2006 CURRENCY,
  Porc_b REAL,
  v2007 CURRENCY,
  Porc_c REAL,
  v2008 CURRENCY,
  Porc_d REAL,
  v2009 CURRENCY,
  Porc_e REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo32Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  v2005 CURRENCY,
  porc_a REAL,
  v2004 CURRENCY,
  porc_b REAL,
  v2003 CURRENCY,
  porc_c REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo33Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  v2005 CURRENCY,
  v2004 CURRENCY,
  v2003 CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo34Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  campo INTEGER NOT NULL,
  V2005 CURRENCY,
  V2004 CURRENCY,
  V2003 CURRENCY,
  PRIMARY KEY (BimReferencia, campo)
);

CREATE TABLE tabAnexo34MovimentoProjecao (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Seq INTEGER NOT NULL,
  Exercicio INTEGER,
  RepasseContPatronal CURRENCY,
  RecValor CURRENCY,
  DespValor CURRENCY,
  ResultadoValor CURRENCY,
  RepasseDeficit CURRENCY,
  PRIMARY KEY (BimReferencia, Seq)
);

CREATE TABLE tabAnexo35Movimento (
  ID INTEGER NOT NULL,
  BIMREFERENCIA TEXT COLLATE NOCASE NOT NULL,
  SETOR TEXT COLLATE NOCASE,
  TRIBUTO TEXT COLLATE NOCASE,
  MODALIDADE TEXT COLLATE NOCASE,
  V2007 CURRENCY,
  V2008 CURRENCY,
  V2009 CURRENCY,
  Compensacao CURRENCY,
  PRIMARY KEY (ID)
);

CREATE TABLE tabAnexo36Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  valorPrevisto CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

-- The key is numbered by the database when an insert leaves it out.
CREATE TABLE tabAnexo37Movimento (
  id INTEGER,
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  riscos TEXT COLLATE NOCASE,
  valor1 CURRENCY,
  Providencias TEXT COLLATE NOCASE,
  valor2 CURRENCY,
  PRIMARY KEY (id)
);

CREATE TABLE tabAnexo38Movimento (
  id INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  orgao TEXT COLLATE NOCASE,
  Unidade TEXT COLLATE NOCASE,
  Funcao TEXT COLLATE NOCASE,
  SubFuncao TEXT COLLATE NOCASE,
  programa TEXT COLLATE NOCASE,
  projeto TEXT COLLATE NOCASE,
  fonte TEXT COLLATE NOCASE,
  natureza TEXT COLLATE NOCASE,
  anexo TEXT COLLATE NOCASE,
  valor CURRENCY,
  PRIMARY KEY (id)
);

-- Anexo 39: idDespesa 0 is the net current revenue row of the bimester.
CREATE TABLE tabAnexo39Movimento (
  idDespesa INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  despesa TEXT COLLATE NOCASE,
  Ano0 CURRENCY,
  Ano1 CURRENCY,
  Ano2 CURRENCY,
  Ano3 CURRENCY,
  Ano4 CURRENCY,
  Ano5 CURRENCY,
  Ano6 CURRENCY,
  Ano7 CURRENCY,
  Ano8 CURRENCY,
  Ano9 CURRENCY,
  Ano10 CURRENCY,
  PRIMARY KEY (idDespesa, BimReferencia)
);

CREATE TABLE tabAnexo39MovimentoAtivo (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  SaldoAnoAnterior CURRENCY,
  NoBimestre CURRENCY,
  ateobimestre CURRENCY,
  SaldoTotal CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);
