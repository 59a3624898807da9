<?xml version="1.0" encoding="UTF-8"?>
<!-- The validation report of a filing as the report viewer shows and prints
     it: the findings of the filing as a whole, then every form with its
     panels, sub-panels, occurrences and fields, each with its outcome and,
     for a finding, its explanation. errori.xsl imports this sheet and shows
     the findings only (soloErrori); the sibling edition's sheets set
     edizione. The explanation of each field code comes from help.xsl. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="help.xsl"/>
  <xsl:output method="html" encoding="UTF-8"/>

  <xsl:param name="soloErrori" select="false()"/>
  <xsl:param name="edizione" select="'Zelvo Zodu'"/>

  <!-- An element that carries a finding of its own. -->
  <xsl:variable name="ko" select="'#FDE2E2'"/>
  <xsl:variable name="avv" select="'#FFF4CC'"/>
  <xsl:variable name="intestazione" select="'#DDE6F0'"/>

  <xsl:template match="/">
    <html>
      <head>
        <title>Rapporto di validazione della pratica <xsl:value-of select="pratica/@codice_zelvo"/></title>
      </head>
      <body>
        <xsl:apply-templates select="pratica"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="pratica">
    <h2>Rapporto di validazione della pratica <xsl:value-of select="@codice_zelvo"/></h2>
    <p>
      <xsl:value-of select="$edizione"/>
      <xsl:choose>
        <xsl:when test="$soloErrori"> - errori e avvisi</xsl:when>
        <xsl:otherwise> - rapporto completo</xsl:otherwise>
      </xsl:choose>
    </p>
    <xsl:call-template name="esitoPratica"/>
    <xsl:if test="atto or avviso">
      <h3>Segnalazioni sulla pratica</h3>
      <table border="1" cellspacing="0" cellpadding="4" width="100%">
        <tr bgcolor="{$intestazione}"><th align="left">Codice</th><th align="left">Segnalazione</th></tr>
        <xsl:apply-templates select="avviso | atto"/>
      </table>
    </xsl:if>
    <xsl:choose>
      <xsl:when test="$soloErrori">
        <xsl:if test="modulo[.//*[@valido='0' or @valido='2' or @valido='3'] or (@valido='0' and not(*))]">
          <h3>Dati da correggere o da controllare</h3>
          <table border="1" cellspacing="0" cellpadding="4" width="100%">
            <tr bgcolor="{$intestazione}">
              <th align="left">Modulo</th><th align="left">Riquadro</th><th align="left">Campo</th>
              <th align="left">Valore</th><th align="left">Segnalazione</th>
            </tr>
            <xsl:apply-templates select="modulo" mode="errori"/>
          </table>
        </xsl:if>
      </xsl:when>
      <xsl:otherwise>
        <xsl:apply-templates select="modulo"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="esitoPratica">
    <xsl:variable name="errori" select="count(modulo[@valido='0']) + count(atto) + count(.//*[@codice_errore])"/>
    <xsl:variable name="avvisi" select="count(modulo[@valido='2']) + count(.//*[@codice_warning])"/>
    <table border="1" cellspacing="0" cellpadding="6" width="100%">
      <tr>
        <xsl:choose>
          <xsl:when test="$errori &gt; 0">
            <td bgcolor="{$ko}"><b>Sono stati riscontrati errori:</b> moduli non validi <xsl:value-of select="count(modulo[@valido='0'])"/>,
              segnalazioni sulla pratica <xsl:value-of select="count(atto) + count(avviso)"/>.</td>
          </xsl:when>
          <xsl:when test="$avvisi &gt; 0">
            <td bgcolor="{$avv}"><b>Alcuni dati richiedono di essere controllati.</b></td>
          </xsl:when>
          <xsl:when test="modulo[.//*[@valido='0']]">
            <td bgcolor="{$ko}"><b>Il modulo contiene dati da correggere.</b></td>
          </xsl:when>
          <xsl:otherwise>
            <td><b>Non sono stati riscontrati errori.</b></td>
          </xsl:otherwise>
        </xsl:choose>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="avviso">
    <tr bgcolor="{$ko}">
      <td><xsl:value-of select="@codice_errore"/><xsl:value-of select="@codice_warning"/></td>
      <td><xsl:value-of select="@descrizione_errore"/></td>
    </tr>
  </xsl:template>

  <xsl:template match="atto">
    <tr bgcolor="{$ko}">
      <td>Atto <xsl:value-of select="@codice"/></td>
      <td>L'atto <xsl:value-of select="@codice"/> (<xsl:value-of select="@descrizione_atto"/>) dichiarato nel riepilogo
        dei documenti per il documento "<xsl:value-of select="@descrizione_documento"/>" non è presente in alcun modulo della
        pratica.</td>
    </tr>
  </xsl:template>

  <!-- ==== the full report ==================================================== -->

  <xsl:template match="modulo">
    <h3>
      <xsl:text>Modulo </xsl:text><xsl:value-of select="@nome"/>
      <xsl:if test="@descrizione != ''"> - <xsl:value-of select="@descrizione"/></xsl:if>
    </h3>
    <p><xsl:call-template name="esitoModulo"/></p>
    <xsl:if test="riquadro">
      <table border="1" cellspacing="0" cellpadding="3" width="100%">
        <tr bgcolor="{$intestazione}">
          <th align="left">Campo</th><th align="left">Valore</th><th align="left">Esito</th>
        </tr>
        <xsl:apply-templates select="riquadro"/>
      </table>
    </xsl:if>
  </xsl:template>

  <xsl:template name="esitoModulo">
    <xsl:choose>
      <xsl:when test="@valido='0' and not(*)"><b>Il modulo non ha regole di controllo e non può essere validato.</b></xsl:when>
      <xsl:when test="@valido='0'"><b>Modulo non valido.</b></xsl:when>
      <xsl:when test="@valido='2' or @valido='3'"><b>Modulo con dati da controllare.</b></xsl:when>
      <xsl:when test="@valido='1'">Modulo valido.</xsl:when>
      <xsl:when test=".//*[@valido='0']"><b>Il modulo contiene dati da correggere.</b></xsl:when>
      <xsl:otherwise>Nessun errore nel modulo.</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="riquadro">
    <tr bgcolor="{$intestazione}">
      <td colspan="2"><b><xsl:call-template name="nomeRiquadro"/></b></td>
      <xsl:call-template name="cellaEsito"/>
    </tr>
    <xsl:apply-templates select="*"/>
  </xsl:template>

  <xsl:template match="sottoriquadro">
    <tr>
      <td colspan="2"><i><xsl:value-of select="@titolo"/></i></td>
      <xsl:call-template name="cellaEsito"/>
    </tr>
    <xsl:apply-templates select="*"/>
  </xsl:template>

  <xsl:template match="occorrenza">
    <tr>
      <td colspan="2"><i><xsl:value-of select="@tipo"/> n. <xsl:value-of select="@ordinale"/></i></td>
      <xsl:call-template name="cellaEsito"/>
    </tr>
    <xsl:apply-templates select="*"/>
  </xsl:template>

  <xsl:template match="campo">
    <tr>
      <td><xsl:value-of select="@titolo"/></td>
      <td><xsl:value-of select="."/></td>
      <xsl:call-template name="cellaEsito"/>
    </tr>
  </xsl:template>

  <!-- The outcome cell of an element: valid, warnings, or its finding. -->
  <xsl:template name="cellaEsito">
    <xsl:choose>
      <xsl:when test="@valido='0' or @valido='3'">
        <td bgcolor="{$ko}">
          <xsl:choose>
            <xsl:when test="@errore"><xsl:call-template name="messaggio"/></xsl:when>
            <xsl:otherwise>non valido</xsl:otherwise>
          </xsl:choose>
        </td>
      </xsl:when>
      <xsl:when test="@valido='2'">
        <td bgcolor="{$avv}">
          <xsl:choose>
            <xsl:when test="@errore"><xsl:call-template name="messaggio"/></xsl:when>
            <xsl:otherwise>da controllare</xsl:otherwise>
          </xsl:choose>
        </td>
      </xsl:when>
      <xsl:when test="@valido='1'"><td>valido</td></xsl:when>
      <xsl:otherwise><td/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ==== errors and warnings only ============================================= -->

  <xsl:template match="modulo" mode="errori">
    <xsl:if test="@valido='0' and not(*)">
      <tr bgcolor="{$ko}">
        <td><xsl:value-of select="@nome"/></td><td/><td/><td/>
        <td>Il modulo non ha regole di controllo e non può essere validato.</td>
      </tr>
    </xsl:if>
    <xsl:apply-templates select=".//*[@valido='0' or @valido='2' or @valido='3'][self::campo or @errore]" mode="errori"/>
  </xsl:template>

  <xsl:template match="*" mode="errori">
    <tr>
      <xsl:attribute name="bgcolor">
        <xsl:choose>
          <xsl:when test="@valido='2'"><xsl:value-of select="$avv"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="$ko"/></xsl:otherwise>
        </xsl:choose>
      </xsl:attribute>
      <td><xsl:value-of select="ancestor::modulo/@nome"/></td>
      <td><xsl:for-each select="ancestor-or-self::riquadro"><xsl:call-template name="nomeRiquadro"/></xsl:for-each></td>
      <td>
        <xsl:choose>
          <xsl:when test="self::campo">
            <xsl:value-of select="@titolo"/>
            <xsl:for-each select="ancestor::occorrenza">
              <xsl:sort select="count(ancestor::occorrenza)" data-type="number"/>
              <xsl:text> (</xsl:text><xsl:value-of select="@tipo"/> n. <xsl:value-of select="@ordinale"/><xsl:text>)</xsl:text>
            </xsl:for-each>
          </xsl:when>
          <xsl:when test="self::sottoriquadro"><xsl:value-of select="@titolo"/></xsl:when>
          <xsl:when test="self::occorrenza"><xsl:value-of select="@tipo"/> n. <xsl:value-of select="@ordinale"/></xsl:when>
        </xsl:choose>
      </td>
      <td><xsl:if test="self::campo"><xsl:value-of select="."/></xsl:if></td>
      <td>
        <xsl:choose>
          <xsl:when test="@errore"><xsl:call-template name="messaggio"/></xsl:when>
          <xsl:when test="@valido='2'">da controllare</xsl:when>
          <xsl:otherwise>non valido</xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <!-- "Riq. " + the panel's title, as its form names it ("B / ESTREMI
       DELL'ATTO", "GENERALITA'"); the panel's number only when it has none. -->
  <xsl:template name="nomeRiquadro">
    <xsl:text>Riq. </xsl:text>
    <xsl:choose>
      <xsl:when test="normalize-space(@titolo) != ''"><xsl:value-of select="normalize-space(@titolo)"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="@y"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ==== the explanation of a finding ========================================== -->

  <xsl:template name="messaggio">
    <xsl:choose>
      <xsl:when test="(self::riquadro or self::sottoriquadro) and @errore='O'">Riquadro obbligatorio non compilato</xsl:when>
      <xsl:when test="self::riquadro and @errore='S'">Riquadro da compilare non compilato</xsl:when>
      <xsl:when test="(self::riquadro or self::sottoriquadro) and @errore='V'">Riquadro vietato: non deve contenere dati</xsl:when>
      <xsl:when test="@errore='AF'">Al più una scelta tra le alternative</xsl:when>
      <xsl:when test="@errore='R'">Da compilare se e solo se è compilato il riquadro '<xsl:value-of select="@dipendenza"/>'</xsl:when>
      <xsl:when test="@errore='P10'"><xsl:value-of select="@dipendenza"/></xsl:when>
      <xsl:when test="@errore='P1'">Dichiarazione di iscrizione non ammessa con un preposto indicato</xsl:when>
      <xsl:when test="@errore='P2'">Può essere indicato un solo preposto</xsl:when>
      <xsl:when test="@errore='P4'">Dichiarazione non ammessa con più di un preposto</xsl:when>
      <xsl:otherwise>
        <xsl:variable name="testo"><xsl:call-template name="spiegazione"/></xsl:variable>
        <xsl:choose>
          <xsl:when test="normalize-space($testo) != ''"><xsl:value-of select="$testo"/></xsl:when>
          <xsl:when test="@dipendenza != ''"><xsl:value-of select="@dipendenza"/></xsl:when>
          <xsl:otherwise>Segnalazione <xsl:value-of select="@errore"/></xsl:otherwise>
        </xsl:choose>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
