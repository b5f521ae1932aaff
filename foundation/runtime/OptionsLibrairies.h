// The developer's library options: switches that many parts of the program
// read (longer messages, extra verifications, traces). Set at start-up; read
// everywhere, written nowhere else.
#pragma once

#include "foundation/runtime/Types.h"

// What a failed developer assertion does.
enum TypeOptionAssert : Byte
{
  cAssertStd,
  cAssertAsmInt3,
  cAssertDialogue
};

struct TypeOptionsLibrairies
{
  struct TypeTrace
  {
    Boolean actif = false;
  };
  struct TypeXi
  {
    Boolean debugxi = false;
    Boolean decalagenumeros = false;
    Boolean verifximodifie = false;
    Boolean verifindexes = false;
    Boolean IgnoreCheckCurrent = false;
  };
  struct TypeAssertions
  {
    TypeOptionAssert asm_int_3 = cAssertAsmInt3;
  };
  struct TypeNetbase
  {
    Boolean affichageTrace = false;
    Boolean verificationpostlecture = false;
    Boolean boitechecktransactionclient = false;
  };
  struct TypeDatabase
  {
    Boolean coutVerificateurs = false;
  };
  struct TypeResultatBase
  {
    Boolean tracer = false;
    Boolean tracerpileappel = false;
    // -1: the whole call stack.
    Integer profondeurpileappels = -1;
  };
  struct TypeServeurHttp
  {
    Boolean TracesThreadEcoute = false;
  };
  struct TypeReseau
  {
    // In KiB.
    Cardinal TaillePaquetsFlux = 64;
    Cardinal TraceChargementBase = 0;
  };
  struct TypeGestionTransfertFlux
  {
    Boolean CalculEmpreinteFluxComplet = false;
  };
  struct TypeExtensions
  {
    Boolean VerifierComptageReference = false;
  };

  // Longer exception messages (class names, article numbers) and the
  // developer menus.
  Boolean debug = false;
  TypeTrace trace;
  TypeXi xi;
  TypeAssertions assertions;
  TypeNetbase netbase;
  TypeDatabase database;
  TypeResultatBase resultatbase;
  TypeServeurHttp serveurhttp;
  TypeReseau reseau;
  TypeGestionTransfertFlux GestionTransfertFlux;
  TypeExtensions Extensions;
};

// The process's options; constant-initialised, so valid before any code runs.
extern TypeOptionsLibrairies OptionsLibrairies;
