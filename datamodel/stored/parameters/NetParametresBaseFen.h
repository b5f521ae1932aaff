// The serialisers of the school base's blocks: each reaches the other
// blocks of its base (older layouts move values between blocks) and reads
// the older tags of the grades product.
#pragma once

#include "datamodel/stored/parameters/NetParametresBase.h"

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;

// The blocks of one school base, not owned; a block the base lacks is nil.
struct TypeBlocsParametresFen
{
  TParametresPropriete* Propriete = nullptr;
  TParametresGrille* Grille = nullptr;
  TParametresAnnee* Annee = nullptr;
  TParametresLibelle* Libelle = nullptr;
  TParametresConfiguration* Configuration = nullptr;
  TParametresMonoposte* Monoposte = nullptr;
  TParametresTachesAuto* TachesAuto = nullptr;
  TParametresIdentite* Identite = nullptr;
  TParametresContact* Contact = nullptr;
  TParametresImpression* Impression = nullptr;
  TParametresSite* Site = nullptr;
  TParametresCalculateur* Calculateur = nullptr;
  TParametresGEP* GEP = nullptr;
  TParametresPrevisionnel* Previsionnel = nullptr;
  TParametresRessources* Ressources = nullptr;
  TParametresStatistiques* Statistiques = nullptr;
  TParametresAbsenceEleve* AbsenceEleve = nullptr;
  TParametresNotation* Notation = nullptr;
  TParametresBrevet* Brevet = nullptr;
  TParametresExportNotanet* ExportNotanet = nullptr;
  TParametresDEP* DEP = nullptr;
};

class TNetParametresBaseFenmor : public TNetParametresBase
{
  XI_DECLARER_CLASSE(TNetParametresBaseFenmor, TNetParametresBase)

  TNetParametresBaseFenmor(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                           String ATag, TParametresBase* ABloc);

  const TypeBlocsParametresFen& Blocs() const { return FBlocs; }

  // Only for a base of the grades product: "TPS" before 12 is "ANNEE";
  // "LIBH", "CFG" and "IDN" before 20 are "LIBL", "PCF" and "PID". Exact
  // case.
  static String TagTraduit(const String& ATagLu, Byte AProduit, const TypeVersion& AVersion);

protected:
  String TraduireTag(const String& ATagLu) const override;

private:
  const TypeBlocsParametresFen& FBlocs;
};
