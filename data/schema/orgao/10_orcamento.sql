-- Budget execution of Anexo 01 and Anexo 02, the per-bimester registries they refer to,
-- and the charts of revenue and expenditure that ship filled.

-- Registries, one set per bimester.
CREATE TABLE tabFonte (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Fonte TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia, Fonte)
);

CREATE TABLE tabInstitucional (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabPrograma (
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  Programa TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (bimreferencia, Programa)
);

-- A project is known by its programme and its own code (the expenditure import looks it up
-- by both).
CREATE TABLE tabProjeto (
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  Projeto TEXT COLLATE NOCASE NOT NULL,
  Programa TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (bimreferencia, Programa, Projeto)
);

-- Anexo 01, expenditure: a row is addressed by the bimester and the ten classification parts.
CREATE TABLE tabDespesaMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Codigo_FontedeRecursos TEXT COLLATE NOCASE NOT NULL,
  Codigo_ClassInstitucional TEXT COLLATE NOCASE NOT NULL,
  Codigo_Funcao TEXT COLLATE NOCASE NOT NULL,
  Codigo_SubFuncao TEXT COLLATE NOCASE NOT NULL,
  Codigo_Programa TEXT COLLATE NOCASE NOT NULL,
  Codigo_Atividade TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespesaCategoriaEconomica TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespesaGrupoDespesa TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespesaModalidadeAplicacao TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespesaElementoDespesa TEXT COLLATE NOCASE NOT NULL,
  ValorDotInicial CURRENCY,
  ValorCredAdcionais CURRENCY,
  ValorDotAtualizada CURRENCY,
  ValorEmpBimestre CURRENCY,
  ValorEmpExercicio CURRENCY,
  ValorLiqBimestre CURRENCY,
  ValorLiqExercicio CURRENCY,
  ValorRPNP CURRENCY,
  PRIMARY KEY (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Funcao,
               Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade,
               Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa,
               Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa)
);

-- Anexo 02, rebuilt from the expenditure rows. The updater recreates it with exactly these
-- columns, in this order, and this key.
CREATE TABLE tabDespFuncMovimento (
  BimReferencia TEXT(6) COLLATE NOCASE NOT NULL,
  Codigo_TipoOrcamento TEXT(1) COLLATE NOCASE NOT NULL,
  Codigo_FontedeRecursos TEXT(3) COLLATE NOCASE NOT NULL,
  Codigo_ClassInstitucional TEXT(10) COLLATE NOCASE NOT NULL,
  Codigo_tabDespFuncFuncao TEXT(2) COLLATE NOCASE NOT NULL,
  Codigo_tabDespFuncSubFuncao TEXT(3) COLLATE NOCASE NOT NULL,
  Codigo_Programa TEXT(10) COLLATE NOCASE NOT NULL,
  Codigo_Atividade TEXT(10) COLLATE NOCASE NOT NULL,
  ValorDotInicial CURRENCY,
  ValorDotAtualizada CURRENCY,
  ValorEmpBimestre CURRENCY,
  ValorEmpExercicio CURRENCY,
  valorLiqBimestre CURRENCY,
  ValorLiqExercicio CURRENCY,
  ValorRPNP CURRENCY,
  PRIMARY KEY (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos,
               Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao,
               Codigo_Programa, Codigo_Atividade)
);

-- Anexo 01, revenue: one row per bimester, revenue code and funding source.
CREATE TABLE tabReceitaMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabReceitaCodigo TEXT COLLATE NOCASE NOT NULL,
  FonteRecursos TEXT COLLATE NOCASE NOT NULL,
  ValorPrevistoInicial CURRENCY,
  ValorPrevistoAtualizado CURRENCY,
  ValorRealizadoBimestre CURRENCY,
  ValorRealizadoExercicio CURRENCY,
  PRIMARY KEY (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos)
);

-- Revenue chart. Readers expect it may repeat a code, so it has no key, only an index.
CREATE TABLE tabReceitaCodigoNovo (
  codigo TEXT COLLATE NOCASE NOT NULL,
  competencia TEXT COLLATE NOCASE,
  IndRecebeMovimento BOOLEAN,
  Descricao TEXT COLLATE NOCASE,
  descricao_lrf TEXT COLLATE NOCASE,
  grupo_stn TEXT COLLATE NOCASE
);
CREATE INDEX idxReceitaCodigoNovo ON tabReceitaCodigoNovo (codigo);

-- Expenditure classification charts: code first, description second.
CREATE TABLE tabDespesaCategoriaEconomica (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabDespesaGrupoDespesa (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Codigo_tabDespesaCategoriaEconomica TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabDespesaModalidadeAplicacao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabDespesaElementoDespesa (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabDespFuncFuncao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabDespFuncSubFuncao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

-- Code tables of the lookup dialogs.
CREATE TABLE Bancos (
  CodFebraban TEXT COLLATE NOCASE NOT NULL,
  Banco TEXT COLLATE NOCASE,
  PRIMARY KEY (CodFebraban)
);

CREATE TABLE Cidades (
  idCidade INTEGER NOT NULL,
  nome TEXT COLLATE NOCASE,
  PRIMARY KEY (idCidade)
);
