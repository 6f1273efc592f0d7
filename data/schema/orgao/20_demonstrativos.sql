-- Fixed-line statements (Anexos 03 to 12, 15 to 20, 22A, 22B and 24): one movement row per
-- line and bimester. Column order matters where statements insert by position.

-- Anexo 03 carries no bimester: a value is addressed by its line and its month (MMYYYY) or
-- the bimester's pseudo-months TOTbb and PAbb.
CREATE TABLE tabAnexo03Movimento (
  Campo TEXT COLLATE NOCASE NOT NULL,
  AnoMes TEXT COLLATE NOCASE NOT NULL,
  Valor CURRENCY,
  PRIMARY KEY (Campo, AnoMes)
);

CREATE TABLE tabAnexo04Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Inicial CURRENCY,
  Atualizada CURRENCY,
  NoBimestre CURRENCY,
  ateoBimestre CURRENCY,
  ateoBimestreAnterior CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo05Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Em31DezAnoAnterior CURRENCY,
  BimAnterior CURRENCY,
  BimAtual CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo06Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Atualizada CURRENCY,
  NoBimestre CURRENCY,
  ateBimAnoAtual CURRENCY,
  ateBimAnoAtualRPNP CURRENCY,
  ateBimAnoAnterior CURRENCY,
  ateBimAnoAnteriorRPNP CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

-- Anexo 07: one row per body of a power; the previous-bimester import inserts by position.
CREATE TABLE tabAnexo07Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Codigo_Poder INTEGER NOT NULL,
  Seq INTEGER NOT NULL,
  Orgao TEXT COLLATE NOCASE,
  RPPInscritosExercAnt CURRENCY,
  RPPInscritosExercRef CURRENCY,
  RPPCancelados CURRENCY,
  RPPPagos CURRENCY,
  RPPAPagar CURRENCY,
  RPNPInscritosExercAnt CURRENCY,
  RPNPInscritos CURRENCY,
  RPNPCancelados CURRENCY,
  RPNPPagos CURRENCY,
  RPNPAPagar CURRENCY,
  PRIMARY KEY (BimReferencia, Codigo_Poder, Seq)
);

CREATE TABLE tabAnexo08Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  atualizada CURRENCY,
  nobimestre CURRENCY,
  ateBimAtual CURRENCY,
  Saldo CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

-- Anexo 09: yearly projection rows, loaded position by position.
CREATE TABLE tabAnexo09Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Seq INTEGER NOT NULL,
  Exercicio INTEGER,
  RecValor CURRENCY,
  DespValor CURRENCY,
  ResultadoValor CURRENCY,
  SaldoFinanceiroExercicio CURRENCY,
  PRIMARY KEY (BimReferencia, Seq)
);

CREATE TABLE tabAnexo10Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  ACE CURRENCY,
  BDF CURRENCY,
  efg CURRENCY,
  Saldo CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

-- Anexo 11: the fill from Anexo 01 inserts without RPNP, hence its default.
CREATE TABLE tabAnexo11Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Inicial CURRENCY,
  Atualizada CURRENCY,
  NoBimestre CURRENCY,
  ateoBimestre CURRENCY,
  RPNP CURRENCY DEFAULT 0,
  Percentual REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo12Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Inicial CURRENCY,
  previsao CURRENCY,
  ateoBimestre CURRENCY,
  RPNP CURRENCY,
  porcentagem REAL,
  PRIMARY KEY (BimReferencia, Campo)
);

-- Older health-evolution rows, brought only by the carry-over of a previous installation and
-- emptied per bimester by the semester health layout.
CREATE TABLE tabAnexo12EvolucaoMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER,
  Exercicio TEXT COLLATE NOCASE,
  Valor CURRENCY,
  Percentual REAL
);

-- Anexo 15: lines 13 to 17 use only Ult12Mes (percentages and the net current revenue).
CREATE TABLE tabAnexo15Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Ult12Mes CURRENCY,
  RestosAPAgar CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo16Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  SaldoExercAnt CURRENCY,
  SaldoAte1Quad CURRENCY,
  SaldoAte2Quad CURRENCY,
  SaldoAte3Quad CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo17Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  SaldoAnterior CURRENCY,
  AteQuadri1 CURRENCY,
  AteQuadri2 CURRENCY,
  AteQuadri3 CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

-- Anexo 18: on lines 27 to 33 the second column holds a percentage of the net current revenue.
CREATE TABLE tabAnexo18Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  NoQuadrimestre CURRENCY,
  AteQuadrimestre CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo19Movimento (
  ID INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  tipo INTEGER,
  descricao TEXT COLLATE NOCASE,
  ValorDisponibilidade CURRENCY,
  ObrigacoesFinanceiras CURRENCY,
  saldo CURRENCY,
  PRIMARY KEY (BimReferencia, ID)
);

CREATE TABLE tabAnexo20Movimento (
  ID INTEGER NOT NULL,
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  tipo INTEGER,
  descricao TEXT COLLATE NOCASE,
  Exercicios_AnterioresProc CURRENCY,
  Exercicio_AtualProc CURRENCY,
  Exercicio_Atual_NP CURRENCY,
  Exercicio_Anterior_NP CURRENCY,
  disponibilidade CURRENCY,
  empenho_cancelado CURRENCY,
  PRIMARY KEY (bimreferencia, ID)
);

CREATE TABLE tabAnexo22aMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  SaldoExercicioAnteNoBim CURRENCY,
  SaldoExercicioAnteAteBim CURRENCY,
  PRIMARY KEY (BimReferencia)
);

-- Anexo 22B: the save inserts by position; Percent is written as a money text.
CREATE TABLE tabAnexo22bMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Valor CURRENCY,
  Percent CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo24Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Numero_Habitantes INTEGER,
  Numero_Vereadores INTEGER,
  Remun_Vereadores CURRENCY,
  Remun_Presidente CURRENCY,
  Ato_Normativo TEXT COLLATE NOCASE,
  Receitas_Efetivas CURRENCY,
  Despesas_Legislativo CURRENCY,
  DG_Limite_Legal CURRENCY,
  DG_Limite_Atingido REAL,
  Receita_Legislativo CURRENCY,
  Despesas_Folha_Pagto CURRENCY,
  DP_Limite_Legal CURRENCY,
  DP_Limite_Atingido REAL,
  Receita_Municipio CURRENCY,
  Remun_Total_Vereadores CURRENCY,
  RTV_Limite_Legal CURRENCY,
  RTV_Limite_Atingido REAL,
  Total_Receita CURRENCY,
  Despesas_Pessoal CURRENCY,
  DTP_Limite_Legal CURRENCY,
  DTP_Limite_Atingido REAL,
  PRIMARY KEY (BimReferencia)
);
