-- The submission database: exactly the tables the submission fills, each with the columns
-- and key of the body database's table of the same name. Keep each statement identical to
-- the body database's (a test compares them column by column). The body record and the
-- three responsible-person tables are created with the core tables.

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

CREATE TABLE tabDespFuncMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Codigo_TipoOrcamento TEXT COLLATE NOCASE NOT NULL,
  Codigo_FontedeRecursos TEXT COLLATE NOCASE NOT NULL,
  Codigo_ClassInstitucional TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespFuncFuncao TEXT COLLATE NOCASE NOT NULL,
  Codigo_tabDespFuncSubFuncao TEXT COLLATE NOCASE NOT NULL,
  Codigo_Programa TEXT COLLATE NOCASE NOT NULL,
  Codigo_Atividade TEXT COLLATE NOCASE NOT NULL,
  ValorDotInicial CURRENCY,
  ValorDotAtualizada CURRENCY,
  ValorEmpBimestre CURRENCY,
  ValorEmpExercicio CURRENCY,
  ValorLiqBimestre CURRENCY,
  ValorLiqExercicio CURRENCY,
  ValorRPNP CURRENCY,
  PRIMARY KEY (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos,
               Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao,
               Codigo_Programa, Codigo_Atividade)
);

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

CREATE TABLE tabProjeto (
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  Projeto TEXT COLLATE NOCASE NOT NULL,
  Programa TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (bimreferencia, Programa, Projeto)
);

CREATE TABLE tabPrograma (
  bimreferencia TEXT COLLATE NOCASE NOT NULL,
  Programa TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (bimreferencia, Programa)
);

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

CREATE TABLE tabAnexo13Movimento (
  idLicitacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  NumeroLicitacao TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  Modalidade TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  DataEmissaoAto DATE,
  DataPublicacao DATE,
  NumeroRecibo TEXT COLLATE NOCASE,
  ValorLicitacao CURRENCY,
  RDC TEXT COLLATE NOCASE,
  PRIMARY KEY (idLicitacao)
);

CREATE TABLE tabAnexo13ItensMovimento (
  idParticipante INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  idLicitacao INTEGER,
  TipoDocumento INTEGER,
  NumeroDocumento TEXT COLLATE NOCASE,
  NomeParticipante TEXT COLLATE NOCASE,
  VenceuItens TEXT COLLATE NOCASE,
  ValorTotalItensVencidos CURRENCY,
  NumeroProcesso TEXT COLLATE NOCASE,
  Numero_Processo TEXT COLLATE NOCASE,
  CGC_Empresa_Participante TEXT COLLATE NOCASE,
  Razao_Social_Participante TEXT COLLATE NOCASE,
  Venceu_Itens TEXT COLLATE NOCASE,
  Valor_Total_Itens_Vencidos CURRENCY,
  Data_Publicacao DATE,
  PRIMARY KEY (idParticipante)
);

CREATE TABLE tabAnexo13Aditivos (
  idAditivo INTEGER NOT NULL,
  idContrato INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroAditivo TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  Valor CURRENCY,
  DataInicio DATE,
  DataTermino DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  NumeroContrato TEXT COLLATE NOCASE,
  PRIMARY KEY (idAditivo)
);

CREATE TABLE tabAnexo13Contratos (
  idContrato INTEGER NOT NULL,
  idParticipante INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroContrato TEXT COLLATE NOCASE,
  ValorContrato CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  NumeroDocumento TEXT COLLATE NOCASE,
  PRIMARY KEY (idContrato)
);

CREATE TABLE tabAnexo14Pagamentos (
  idPagamento INTEGER NOT NULL,
  idEmpenho INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroOBCheque TEXT COLLATE NOCASE,
  DataPagamento DATE,
  SerieNotaFiscal TEXT COLLATE NOCASE,
  Modelo TEXT COLLATE NOCASE,
  NumeroNotaFiscal TEXT COLLATE NOCASE,
  DataEmissaoNFiscal DATE,
  CodValidacaoNotaFiscal TEXT COLLATE NOCASE,
  ValorPago CURRENCY,
  idContaCorrente INTEGER,
  NumeroEmpenho TEXT COLLATE NOCASE,
  DocCredor TEXT COLLATE NOCASE,
  PRIMARY KEY (idPagamento)
);

CREATE TABLE tabAnexo14Anulacoes (
  idAnulacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  idEmpenho INTEGER,
  NotaAnulacao TEXT COLLATE NOCASE,
  ValorAnulado CURRENCY,
  NumeroEmpenho TEXT COLLATE NOCASE,
  MotivoAnulacao TEXT COLLATE NOCASE,
  DataAnulacao DATE,
  PRIMARY KEY (idAnulacao)
);

CREATE TABLE tabAnexo14Movimento (
  idEmpenho INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroEmpenho TEXT COLLATE NOCASE,
  NumeroProcesso TEXT COLLATE NOCASE,
  Tipo TEXT COLLATE NOCASE,
  ProcessoLicitacao TEXT COLLATE NOCASE,
  ElementoDespesa TEXT COLLATE NOCASE,
  FonteRecurso TEXT COLLATE NOCASE,
  TipoDocumento TEXT COLLATE NOCASE,
  NumeroDocumento TEXT COLLATE NOCASE,
  NomeCredor TEXT COLLATE NOCASE,
  DataEmpenho DATE,
  ValorEmpenhado CURRENCY,
  Fundef TEXT COLLATE NOCASE,
  Royalties TEXT COLLATE NOCASE,
  ClassInsitucional TEXT COLLATE NOCASE,
  ClassFuncional TEXT COLLATE NOCASE,
  ClassProgramatica TEXT COLLATE NOCASE,
  PRIMARY KEY (idEmpenho)
);

CREATE TABLE tabAnexo14AnulacaoPagamento (
  idAnulacaoPagamento INTEGER NOT NULL,
  idPagamento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NotaAnulacao TEXT COLLATE NOCASE,
  ValorAnulacao CURRENCY,
  DataAnulacao DATE,
  NumeroOBCheque TEXT COLLATE NOCASE,
  PRIMARY KEY (idAnulacaoPagamento)
);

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

CREATE TABLE tabAnexo21Aditivos (
  idAditivo INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroTermo TEXT COLLATE NOCASE,
  Objetivo TEXT COLLATE NOCASE,
  ValorAditivo CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  idMovimento INTEGER,
  PRIMARY KEY (idAditivo)
);

CREATE TABLE tabAnexo21Movimento (
  idMovimento INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  CNPJRecebedor TEXT COLLATE NOCASE,
  NomeRecebedor TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  FonteRecurso01 TEXT COLLATE NOCASE,
  ValorFonte01 CURRENCY,
  FonteRecurso02 TEXT COLLATE NOCASE,
  ValorFonte02 CURRENCY,
  FonteRecurso03 TEXT COLLATE NOCASE,
  ValorFonte03 CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  PRIMARY KEY (idMovimento)
);

CREATE TABLE tabAnexo21Execucao (
  idExecucao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  CodigoContaEspecifica TEXT COLLATE NOCASE,
  DataEntregaRecurso DATE,
  ValoRepasse CURRENCY,
  RecApliFinanceira CURRENCY,
  ValorExecutado CURRENCY,
  DataRecSaldo DATE,
  DataPrestContas DATE,
  idMovimento INTEGER,
  PRIMARY KEY (idExecucao)
);

CREATE TABLE tabAnexo22aMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  SaldoExercicioAnteNoBim CURRENCY,
  SaldoExercicioAnteAteBim CURRENCY,
  PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabAnexo22bMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Campo INTEGER NOT NULL,
  Valor CURRENCY,
  Percent CURRENCY,
  PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE tabAnexo23Obras (
  idObra INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Obra TEXT COLLATE NOCASE,
  Objetivo TEXT COLLATE NOCASE,
  Localizacao TEXT COLLATE NOCASE,
  Latitude TEXT COLLATE NOCASE,
  Longitude TEXT COLLATE NOCASE,
  idCidade INTEGER,
  Fonte_1 TEXT COLLATE NOCASE,
  Valor_1 CURRENCY,
  Fonte_2 TEXT COLLATE NOCASE,
  Valor_2 CURRENCY,
  Fonte_3 TEXT COLLATE NOCASE,
  Valor_3 CURRENCY,
  OrcamentoBase CURRENCY,
  ProjetosExistentes TEXT COLLATE NOCASE,
  Obs TEXT COLLATE NOCASE,
  RDC TEXT COLLATE NOCASE,
  PRIMARY KEY (idObra)
);

CREATE TABLE tabAnexo23Acompanhamentos (
  idAcompanhamento INTEGER NOT NULL,
  idServico INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  DataEvento DATE,
  ResponsaveisEvento TEXT COLLATE NOCASE,
  SituacaoObra TEXT COLLATE NOCASE,
  Justificativa TEXT COLLATE NOCASE,
  PRIMARY KEY (idAcompanhamento)
);

CREATE TABLE tabAnexo23Aditivos (
  idAditivo INTEGER NOT NULL,
  idServico INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroAditivo TEXT COLLATE NOCASE,
  DataAditivo DATE,
  Prazo TEXT COLLATE NOCASE,
  PrazoAditado TEXT COLLATE NOCASE,
  Valor CURRENCY,
  ValorAditado CURRENCY,
  ART TEXT COLLATE NOCASE,
  Motivo TEXT COLLATE NOCASE,
  PRIMARY KEY (idAditivo)
);

CREATE TABLE tabAnexo23Contratadas (
  idServico INTEGER NOT NULL,
  idObra INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Servico TEXT COLLATE NOCASE,
  ProcessoLicitacao TEXT COLLATE NOCASE,
  Empresa TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  NContrato TEXT COLLATE NOCASE,
  ValorContrato CURRENCY,
  ExecutadoExercicio CURRENCY,
  AExecutar CURRENCY,
  InicioContrato DATE,
  FimContrato DATE,
  ART TEXT COLLATE NOCASE,
  ISS CURRENCY,
  CMA TEXT COLLATE NOCASE,
  INSS CURRENCY,
  FiscalContrato TEXT COLLATE NOCASE,
  PRIMARY KEY (idServico)
);

CREATE TABLE tabAnexo23Fotos (
  idfoto INTEGER NOT NULL,
  idAcompanhamento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Foto BLOB,
  PRIMARY KEY (idfoto)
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

CREATE TABLE tabAnexo25Movimento (
  idMovimento INTEGER NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  OrgaoBeneficiado TEXT COLLATE NOCASE,
  ObjetoSolicitacao TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  Matricula TEXT COLLATE NOCASE,
  Funcao TEXT COLLATE NOCASE,
  DataConcessao DATE,
  NumeroEmpenho TEXT COLLATE NOCASE,
  ValorSuprimento CURRENCY,
  PRIMARY KEY (idMovimento)
);

CREATE TABLE tabAnexo25PrestacaoContas (
  idPrestacao INTEGER NOT NULL,
  idMovimento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  DataEntrega DATE,
  dataprazo INTEGER,
  valor CURRENCY,
  saldoNaoAplicado CURRENCY,
  dataRecolhimento DATE,
  dataPrestacao DATE,
  NumeroProcesso TEXT COLLATE NOCASE,
  PRIMARY KEY (idPrestacao)
);

CREATE TABLE tabAnexo26Extratos (
  idConta INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Banco TEXT COLLATE NOCASE,
  Agencia TEXT COLLATE NOCASE,
  Conta_Corrente TEXT COLLATE NOCASE,
  Descricao_Conta TEXT COLLATE NOCASE,
  Titular_Conta TEXT COLLATE NOCASE,
  PRIMARY KEY (idConta)
);

CREATE TABLE tabAnexo27Movimento (
  idAnexo27 INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Matricula TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  Vinculo TEXT COLLATE NOCASE,
  DataAdmissao DATE,
  DataAfastamento DATE,
  CodCargo TEXT COLLATE NOCASE,
  CodNivelFuncional TEXT COLLATE NOCASE,
  CodLotacao TEXT COLLATE NOCASE,
  CodFormaIngresso TEXT COLLATE NOCASE,
  CodFormaAfastamento TEXT COLLATE NOCASE,
  SituacaoFuncional TEXT COLLATE NOCASE,
  VencimentoBase CURRENCY,
  TotalOutrasVantagens CURRENCY,
  INSS CURRENCY,
  IRRF CURRENCY,
  TotalOutrosDescontos CURRENCY,
  PRIMARY KEY (idAnexo27)
);

CREATE TABLE tabAnexo27Pessoal (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  CPF TEXT COLLATE NOCASE NOT NULL,
  Nome TEXT COLLATE NOCASE,
  id TEXT COLLATE NOCASE,
  TituloEleitor TEXT COLLATE NOCASE,
  DataNascimento DATE,
  Sexo TEXT COLLATE NOCASE,
  CodGrauInstrucao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia, CPF)
);

CREATE TABLE tabAnexo27Cargo (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  CodTipoCargo TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo27Lotacao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo27NivelFuncional (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo28Aquisicao (
  idAquisicao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  nomeContratado TEXT COLLATE NOCASE,
  dataAquisicao DATE,
  valorAquisicao CURRENCY,
  PRIMARY KEY (idAquisicao)
);

CREATE TABLE tabAnexo28Locacao (
  idLocacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE,
  nomeLocatario TEXT COLLATE NOCASE,
  dataContrato DATE,
  inicioLocacao DATE,
  terminoLocacao DATE,
  valorLocacao CURRENCY,
  PRIMARY KEY (idLocacao)
);

CREATE TABLE tabAnexo28Cessao (
  idCessao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  CNPJCedente TEXT COLLATE NOCASE,
  orgaoCedente TEXT COLLATE NOCASE,
  inicioCessao DATE,
  terminoCessao DATE,
  PRIMARY KEY (idCessao)
);

CREATE TABLE tabAnexo28Veiculo (
  IdVeiculo INTEGER NOT NULL,
  idOrigem INTEGER,
  bimReferencia TEXT COLLATE NOCASE NOT NULL,
  situacao INTEGER,
  processoOrigem TEXT COLLATE NOCASE,
  idEspecie INTEGER,
  idTipo INTEGER,
  idMarcaModelo INTEGER,
  anoFabricacao TEXT COLLATE NOCASE,
  placa TEXT COLLATE NOCASE,
  renavam TEXT COLLATE NOCASE,
  idCombustivel INTEGER,
  Tanque REAL,
  idCategoria INTEGER,
  PRIMARY KEY (IdVeiculo)
);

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

CREATE TABLE tabAnexo40ConsideracaoCI (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Consideracao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabAnexo40LeiCriacaoCI (
  Lei TEXT COLLATE NOCASE,
  DataPublicacaoDiarioOficial DATE,
  CaminhoArquivo TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE,
  ArquivoLei BLOB
);

CREATE TABLE tabAnexo40ResponsavelCI (
  BimReferencia TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  RG TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  DataNascimento DATE,
  EstadoCivil TEXT COLLATE NOCASE,
  Profissao TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  Telefone TEXT COLLATE NOCASE,
  Celular TEXT COLLATE NOCASE,
  Logradouro TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  Cep TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  Uf TEXT COLLATE NOCASE,
  FuncaoCI TEXT COLLATE NOCASE
);

CREATE TABLE tabAnexo42ResponsavelGestor (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdResponsavelGestor INTEGER NOT NULL,
  CPF TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  Cargo TEXT COLLATE NOCASE,
  Funcao TEXT COLLATE NOCASE,
  DataInicio DATE,
  DataFim DATE,
  Logradouro TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  IdUnidadeGestora INTEGER,
  CodInstitucionalUG TEXT COLLATE NOCASE,
  IdUnidadeOrcamentaria INTEGER,
  CodInstitucionalUO TEXT COLLATE NOCASE,
  PRIMARY KEY (IdResponsavelGestor)
);

CREATE TABLE tabAnexo42UnidadeGestora (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdUnidadeGestora INTEGER NOT NULL,
  CodInstitucional TEXT COLLATE NOCASE,
  UnidadeGestora TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  Personalidade TEXT COLLATE NOCASE,
  Administracao TEXT COLLATE NOCASE,
  IdNatureza INTEGER,
  Situacao TEXT COLLATE NOCASE,
  Norma TEXT COLLATE NOCASE,
  DataNorma DATE,
  Logradouro TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  PRIMARY KEY (IdUnidadeGestora)
);

CREATE TABLE tabAnexo42UnidadeOrcamentaria (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdUnidadeOrcamentaria INTEGER NOT NULL,
  CodInstitucional TEXT COLLATE NOCASE,
  UnidadeOrcamentaria TEXT COLLATE NOCASE,
  IdUnidadeGestora INTEGER,
  CodInstitucionalUG TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  Situacao TEXT COLLATE NOCASE,
  Norma TEXT COLLATE NOCASE,
  DataNorma DATE,
  Logradouro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  PRIMARY KEY (IdUnidadeOrcamentaria)
);
